#include "content/city/CityMaterials.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralTextures.h"
#include "content/city/CityPalette.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;

constexpr int kFacadeSize = 64;

// One bay of a facade a floor high: plaster round a window with a sill and a
// lintel. Walls are white here and take the house's colour from its
// vertices; the glass stays dark whatever the colour.
std::shared_ptr<engine::Texture> FacadeBay() {
    auto texture = std::make_shared<engine::Texture>(kFacadeSize, kFacadeSize);
    std::vector<engine::Color32> pixels(static_cast<size_t>(kFacadeSize * kFacadeSize));
    for (int y = 0; y < kFacadeSize; ++y) {
        for (int x = 0; x < kFacadeSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kFacadeSize;
            const float v = (static_cast<float>(y) + 0.5f) / kFacadeSize;
            Color pixel{0.92f, 0.92f, 0.90f, 1.0f};
            const bool window = u > 0.22f && u < 0.78f && v > 0.28f && v < 0.84f;
            const bool frame = u > 0.19f && u < 0.81f && v > 0.25f && v < 0.87f;
            if (window) {
                // Glass, lighter towards the top where it mirrors the sky.
                const float sky = 0.16f + 0.22f * (v - 0.28f) / 0.56f;
                pixel = {sky * 0.8f, sky * 0.9f, sky * 1.15f, 1.0f};
                if (std::abs(u - 0.5f) < 0.015f) {
                    pixel = {0.55f, 0.55f, 0.55f, 1.0f};  // the mullion
                }
            } else if (frame) {
                pixel = {0.62f, 0.62f, 0.60f, 1.0f};
            } else if (v > 0.2f && v < 0.25f && u > 0.16f && u < 0.84f) {
                pixel = {0.75f, 0.75f, 0.74f, 1.0f};  // the sill
            }
            if (y < 2) {
                pixel = pixel * 0.8f;  // the line of each floor
                pixel.a = 1.0f;
            }
            pixels[static_cast<size_t>(y * kFacadeSize + x)] = engine::ToColor32(pixel);
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<engine::Material> Emissive(Color color, Color glow) {
    auto material = Paint(color);
    material->SetColor("_EmissionColor", glow);
    return material;
}

}  // namespace

CityMaterials CityMaterials::Make(const CityLook& look) {
    CityMaterials m;
    m.surfaces.resize(CityMeshBatch::kSurfaces);
    auto set = [&](CitySurface surface, std::shared_ptr<engine::Material> material) {
        m.surfaces[static_cast<size_t>(surface)] = std::move(material);
    };
    set(CitySurface::Asphalt,
        Paint({1, 1, 1, 1},
              ProceduralTextures::Noise(256, 16, 21, {0.20f, 0.20f, 0.21f, 1}, {0.30f, 0.30f, 0.31f, 1}),
              {1.0f, 1.0f}));
    set(CitySurface::Marking, Paint({0.92f, 0.92f, 0.88f, 1}));
    set(CitySurface::Pavement,
        Paint({1, 1, 1, 1},
              ProceduralTextures::Checker(64, 4, {0.66f, 0.65f, 0.62f, 1}, {0.60f, 0.59f, 0.57f, 1}),
              {1.0f, 1.0f}));
    set(CitySurface::Facade, Paint({1, 1, 1, 1}, FacadeBay()));
    set(CitySurface::Roof, Paint({1, 1, 1, 1}));
    set(CitySurface::Concrete,
        Paint({1, 1, 1, 1},
              ProceduralTextures::Noise(128, 8, 5, {0.70f, 0.70f, 0.68f, 1}, {0.80f, 0.80f, 0.78f, 1})));
    set(CitySurface::Ground,
        Paint({1, 1, 1, 1},
              ProceduralTextures::Noise(128, 8, 9, {0.85f, 0.85f, 0.85f, 1}, {1, 1, 1, 1})));
    m.metal = Paint({0.30f, 0.32f, 0.34f, 1});
    m.lampGlass = look.lampsLit ? Emissive({1.0f, 0.9f, 0.7f, 1}, {2.2f, 1.8f, 1.1f, 1})
                                : Paint({0.85f, 0.85f, 0.80f, 1});
    m.bark = Paint({0.36f, 0.26f, 0.18f, 1});
    m.leaves = Paint({0.30f, 0.50f, 0.22f, 1});
    m.wood = Paint({0.55f, 0.40f, 0.25f, 1});
    m.tyre = Paint({0.08f, 0.08f, 0.08f, 1});
    m.carGlass = Paint({0.12f, 0.15f, 0.20f, 1});
    m.signalRed = Emissive({0.8f, 0.1f, 0.1f, 1}, {1.6f, 0.1f, 0.05f, 1});
    m.signalAmber = Paint({0.35f, 0.25f, 0.05f, 1});
    m.signalGreen = Paint({0.05f, 0.25f, 0.10f, 1});
    for (int i = 0; i < CityPalette::kCarColors; ++i) {
        m.carPaints.push_back(Paint(CityPalette::Car(i)));
    }
    return m;
}

}  // namespace content

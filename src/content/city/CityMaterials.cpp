#include "content/city/CityMaterials.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralTextures.h"
#include "content/city/CityPalette.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using engine::Color;

constexpr int kFacadeSize = 64;
constexpr float kMatteSmoothness = 0.1f;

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

// A matte surface (the style's walls and ground) over a picture of its own:
// the grain of asphalt, the windows of a facade.
std::shared_ptr<engine::Material> MatteOver(Color color, std::shared_ptr<engine::Texture> texture) {
    auto material = Paint(color, std::move(texture));
    material->SetFloat("_Smoothness", kMatteSmoothness);
    return material;
}

}  // namespace

CityMaterials CityMaterials::Make(const CityLook& look) {
    using namespace palette;
    CityMaterials m;
    m.surfaces.resize(CityMeshBatch::kSurfaces);
    auto set = [&](CitySurface surface, std::shared_ptr<engine::Material> material) {
        m.surfaces[static_cast<size_t>(surface)] = std::move(material);
    };
    // The road's grain is the one texture the ground keeps: it shows speed.
    set(CitySurface::Asphalt,
        MatteOver(kWornAsphalt, ProceduralTextures::Noise(128, 16, 21, {0.66f, 0.66f, 0.66f, 1},
                                                          {1.0f, 1.0f, 1.0f, 1})));
    set(CitySurface::Marking, ArtMaterials::Matte(kRoadWhite));
    set(CitySurface::Pavement, ArtMaterials::Matte(kConcrete));
    set(CitySurface::Facade, MatteOver({1, 1, 1, 1}, FacadeBay()));
    // Roofs, walls and ground take their colours from the vertices.
    set(CitySurface::Roof, ArtMaterials::Matte({1, 1, 1, 1}));
    set(CitySurface::Concrete, ArtMaterials::Matte({1, 1, 1, 1}));
    set(CitySurface::Ground,
        MatteOver({1, 1, 1, 1}, ProceduralTextures::Noise(64, 8, 9, {0.86f, 0.86f, 0.86f, 1},
                                                          {1, 1, 1, 1})));
    m.metal = ArtMaterials::Metal(kEngineGrey);
    m.lampGlass = look.lampsLit ? ArtMaterials::Lamp(kHeadlamp) : ArtMaterials::Plastic(kPaintWhite);
    m.bark = ArtMaterials::Matte({0.36f, 0.27f, 0.19f, 1});
    m.leaves = ArtMaterials::Matte({0.26f, 0.44f, 0.20f, 1});
    m.wood = ArtMaterials::Matte({0.55f, 0.41f, 0.27f, 1});
    m.tyre = ArtMaterials::Rubber();
    m.carGlass = ArtMaterials::Glass();
    m.signalRed = ArtMaterials::Lamp(kTailLamp);
    m.signalAmber = ArtMaterials::Plastic({0.30f, 0.22f, 0.06f, 1});
    m.signalGreen = ArtMaterials::Plastic({0.06f, 0.22f, 0.10f, 1});
    for (int i = 0; i < CityPalette::kCarColors; ++i) {
        m.carPaints.push_back(ArtMaterials::Painted(CityPalette::Car(i)));
    }
    return m;
}

}  // namespace content

/*
 * Keeps one table of 32 layer names for the whole process and translates between names, layer
 * numbers and bit masks. The table is created with its default names on first use, and
 * SetLayerName changes what later lookups see.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> defaults;
        defaults[0] = "Default";
        defaults[1] = "TransparentFX";
        defaults[2] = "Ignore Raycast";
        defaults[4] = "Water";
        defaults[5] = "UI";
        return defaults;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // If two layers share a name, the lower number wins.
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer {} is out of range 0..{}", layer, kLayerCount - 1);
        return;
    }
    Names()[layer] = std::move(name);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // With the default names, Water and UI give 1 << 4 | 1 << 5, which is 48.
            mask |= 1 << layer;
        }
    }
    return mask;
}

}  // namespace engine

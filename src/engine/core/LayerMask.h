#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Masks are 32-bit sets of layers.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int32_t kAllLayers = -1;
    // What queries hit when no mask is given: every layer but "Ignore Raycast".
    static constexpr int32_t kDefaultQueryMask = ~(1 << kIgnoreRaycastLayer);

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are skipped.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(int32_t mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (mask & (1 << layer)) != 0;
    }
};

}  // namespace engine

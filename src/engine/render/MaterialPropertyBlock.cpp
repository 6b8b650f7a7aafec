/*
 * Stores colour overrides by property name and resolves a colour through the block first, then the
 * material.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Material.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view property, Color value) {
    // The map's transparent comparison searches by string_view directly; a string is built only
    // when a new name is inserted.
    auto found = colors_.find(property);
    if (found != colors_.end()) {
        found->second = value;
    } else {
        colors_.emplace(std::string(property), value);
    }
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
    auto found = colors_.find(property);
    if (found == colors_.end()) {
        return std::nullopt;
    }
    return found->second;
}

Color MaterialPropertyBlock::ColorOf(const Material& material, std::string_view property,
                                     Color fallback) const {
    // The optional tests for presence, so an override of black still counts.
    if (auto overridden = FindColor(property)) {
        return *overridden;
    }
    return material.GetColor(property, fallback);
}

}  // namespace engine

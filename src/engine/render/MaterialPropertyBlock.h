#pragma once

#include "engine/math/Color.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Material;

// Colours that one renderer draws with in place of its material's own, so
// that a lamp can fade or a car be tinted without a copy of a material that
// other renderers share. Only colour properties ("_BaseColor",
// "_EmissionColor") are overridden; the rest comes from the material.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color value);
    // The override of that name, if the block has one.
    std::optional<Color> FindColor(std::string_view property) const;
    // The override, else the material's own colour, else the fallback.
    Color ColorOf(const Material& material, std::string_view property, Color fallback) const;

    bool isEmpty() const { return colors_.empty(); }
    void Clear() { colors_.clear(); }

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine

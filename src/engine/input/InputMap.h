#pragma once

#include "engine/input/InputAxisDefinition.h"

#include <string_view>
#include <vector>

namespace engine {

// The named axes and buttons the game reads, each bound to keys and to gamepad controls.
class InputMap {
public:
    // Every axis and button the game reads, with the bindings a player expects.
    static InputMap Default();

    void Add(InputAxisDefinition definition) { entries_.push_back(std::move(definition)); }
    const std::vector<InputAxisDefinition>& entries() const { return entries_; }
    bool Contains(std::string_view name) const;

private:
    std::vector<InputAxisDefinition> entries_;
};

}  // namespace engine

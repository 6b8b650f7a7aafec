#pragma once

#include "engine/anim/AnimatorController.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

// The live values of an animator's parameters. A name or hash the controller
// does not have (a warning), or a parameter used as the wrong type (an
// error), reads as zero (false), ignores writes and is logged once.
class AnimatorParameters {
public:
    void Reset(const AnimatorController* controller);

    // `name` is only for the log; hash-based calls pass it empty.
    float Read(int hash, std::string_view name, AnimatorParameterType type) const;
    void Write(int hash, std::string_view name, AnimatorParameterType type, float value);

    float Value(int index) const { return values_[index]; }
    // Clears the parameter if it is a trigger; other kinds keep their values.
    void ConsumeTrigger(int index);

private:
    int Resolve(int hash, std::string_view name, AnimatorParameterType type) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<float> values_;
    mutable std::unordered_set<int> reported_;
};

}  // namespace engine

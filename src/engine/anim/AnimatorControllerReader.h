#pragma once

#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

namespace engine {

// Turns controller data into an AnimatorController, resolving names of
// parameters, states and clips. Throws nlohmann's exceptions on malformed
// data and returns false on data that is well formed but inconsistent; the
// caller logs both.
class AnimatorControllerReader {
public:
    AnimatorControllerReader(AnimatorController& controller, const ClipResolver& clips)
        : controller_(controller), clips_(clips) {}

    bool Read(const nlohmann::json& data);

private:
    bool ReadParameters(const nlohmann::json& parameters);
    bool ReadLayer(const nlohmann::json& data);
    bool ReadMask(const nlohmann::json& data, BoneMask& mask);
    bool ReadState(const nlohmann::json& data, AnimatorState& state);
    bool ReadBlend(const nlohmann::json& data, bool twoDimensional, AnimatorState& state);
    bool ReadTransition(const nlohmann::json& data, const AnimatorLayer& layer,
                        StateTransition& transition);
    bool ReadCondition(const nlohmann::json& data, TransitionCondition& condition);
    bool ResolveClip(const std::string& clipName, std::shared_ptr<const Clip>& clip);
    int ParameterIndex(const std::string& parameterName, bool floatOnly);
    int StateIndex(const AnimatorLayer& layer, const std::string& stateName);
    bool Fail(std::string_view message, std::string_view subject);

    AnimatorController& controller_;
    const ClipResolver& clips_;
};

}  // namespace engine

#pragma once

#include "engine/anim/Clip.h"
#include "engine/anim/HumanBone.h"
#include "engine/math/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The name hash that parameters, states and tags are looked up by.
int StringToHash(std::string_view name);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Bools and triggers store 1 or 0; ints store whole numbers.
    float defaultValue = 0.0f;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

inline constexpr int kAnyState = -1;

struct StateTransition {
    int from = kAnyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    // With an exit time the transition waits until the source state's
    // normalised time reaches it.
    bool hasExitTime = false;
    float exitTime = 0.0f;
    // Cross-fade length in seconds.
    float duration = 0.0f;
    // Any-state transitions normally skip a state that is already playing.
    bool canTransitionToSelf = false;
};

enum class MotionKind { Clip, Blend1D, Blend2D };

struct BlendMotion {
    std::shared_ptr<const Clip> clip;
    float threshold = 0.0f;
    Vector2 position{0.0f};
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // Hash of "Layer.State".
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    MotionKind kind = MotionKind::Clip;
    // The clip of a clip state, or the motions of a blend state.
    std::vector<BlendMotion> motions;
    int blendParameterX = -1;
    int blendParameterY = -1;
    float speed = 1.0f;
    int speedParameter = -1;
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    LayerBlending blending = LayerBlending::Override;
    BoneMask mask{};
    // Whether OnAnimatorIK is called for this layer.
    bool ikPass = false;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> transitions;
    int defaultState = 0;

    int FindState(int nameHash) const;
};

// Finds clips by name while a controller loads.
using ClipResolver = std::function<std::shared_ptr<const Clip>(const std::string& clipName)>;

// The data of an animator: parameters, layers and each layer's state machine.
// The first layer is the base layer and always plays at full weight.
//
// Data (data/anim/humanoid.json is a full example):
//   { "parameters": [ { "name": "Speed", "type": "float|int|bool|trigger", "default": 0 } ],
//     "layers": [ { "name": "Base", "weight": 1, "blending": "override|additive",
//                   "mask": [ "LeftShoulder" ],   // subtrees let through; none: every bone
//                   "ikPass": true,               // calls OnAnimatorIK(layer)
//                   "defaultState": "Idle",       // else the first state
//                   "states": [ { "name": "Idle", "tag": "Ground", "clip": "idle",
//                                 "speed": 1, "speedParameter": "Rate" },
//                               { "name": "Move", "blend1d": { "parameter": "Speed",
//                                   "motions": [ { "clip": "walk", "threshold": 1.4 } ] } },
//                               { "name": "Aim", "blend2d": { "parameterX": "X", "parameterY": "Y",
//                                   "motions": [ { "clip": "up", "position": [0, 1] } ] } } ],
//                   "transitions": [ { "from": "Idle|any", "to": "Move", "duration": 0.2,
//                                      "exitTime": 1.0, "canTransitionToSelf": false,
//                                      "conditions": [ { "parameter": "Speed",
//                                          "mode": "if|ifNot|greater|less|equals|notEqual",
//                                          "threshold": 0.1 } ] } ] } ] }
// Any-state transitions are tried before the current state's, each in the
// order listed; a transition needs conditions, an exit time or both.
class AnimatorController {
public:
    // Null (with the error logged) when the data or one of its clips is invalid.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data,
                                                              std::string name,
                                                              const ClipResolver& clips);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }

    // The parameter's index, or -1.
    int FindParameter(int hash) const;

private:
    friend class AnimatorControllerReader;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace engine

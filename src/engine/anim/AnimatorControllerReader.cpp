/*
 * Builds a controller from parsed JSON in one pass, top down. Parameters come first, because
 * states and conditions store indexes into that list, then layers one by one. Within a layer the
 * states are read before the default state and the transitions, which look states up by name hash.
 * A problem in the content goes through Fail or a direct log and travels up as false, ending the
 * read at once. Nothing is rolled back then, so the controller may hold parameters and earlier
 * layers after a failed read.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include "engine/core/Log.h"
#include "engine/math/JsonNumberError.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Far beyond any real controller: parameters and thresholds of a million, a state played a
// hundred times as fast (or backwards), waits and blends of an hour.
constexpr float kMaxParameterValue = 1e6f;
constexpr float kMaxSpeed = 100.0f;
constexpr float kMaxSeconds = 3600.0f;

// Shared by parameter defaults, blend thresholds and blend positions, so the numbers a blend
// compares with its parameter have the same range as a parameter's default.
float ReadParameterValue(const nlohmann::json& node, std::string_view field) {
    return JsonFloatIn(node, field, -kMaxParameterValue, kMaxParameterValue);
}

// Climbs from the bone through its parents until it meets the root or runs out of parents. The
// walk starts at the bone itself, so a root belongs to its own subtree.
bool IsInSubtree(HumanBone bone, HumanBone root) {
    for (std::optional<HumanBone> walk = bone; walk; walk = ParentBone(*walk)) {
        if (*walk == root) {
            return true;
        }
    }
    return false;
}

// Scans the table for an exact, case-sensitive match. With no match `out` keeps its old value, so
// callers must test the result before they use it.
template <typename Enum, size_t N>
bool ReadEnum(const std::string& text,
              const std::array<std::pair<std::string_view, Enum>, N>& table, Enum& out) {
    for (const auto& [name, value] : table) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

// The entry count is part of the array's type and ReadEnum deduces N from it. A new row needs a
// higher count here, or the initializer no longer compiles.
constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> kParameterTypes{{
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
}};

// The first two modes suit bool and trigger parameters, the other four suit float and int.
// ReadCondition enforces the split, so a new mode must be placed on one side there.
constexpr std::array<std::pair<std::string_view, ConditionMode>, 6> kConditionModes{{
    {"if", ConditionMode::If},
    {"ifNot", ConditionMode::IfNot},
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},
    {"notEqual", ConditionMode::NotEqual},
}};

constexpr std::array<std::pair<std::string_view, LayerBlending>, 2> kBlendings{{
    {"override", LayerBlending::Override},
    {"additive", LayerBlending::Additive},
}};

}  // namespace

// Returns false in all cases, so a reader can log and leave in one statement. The index lookups
// ignore the result and report failure with a negative index.
bool AnimatorControllerReader::Fail(std::string_view message, std::string_view subject) {
    Log::Error("Animator controller '{}': {} '{}'", controller_.name_, message, subject);
    return false;
}

bool AnimatorControllerReader::Read(const nlohmann::json& data) {
    // Must run before the layers: ParameterIndex searches what this call has stored, and the
    // indexes it hands out stay right because the list does not change afterwards. A missing list
    // counts as empty, whereas a missing "layers" throws.
    if (!ReadParameters(data.value("parameters", nlohmann::json::array()))) {
        return false;
    }
    for (const nlohmann::json& layer : data.at("layers")) {
        if (!ReadLayer(layer)) {
            return false;
        }
    }
    if (controller_.layers_.empty()) {
        Log::Error("Animator controller '{}' has no layer", controller_.name_);
        return false;
    }
    return true;
}

bool AnimatorControllerReader::ReadParameters(const nlohmann::json& parameters) {
    for (const nlohmann::json& entry : parameters) {
        AnimatorParameter parameter;
        parameter.name = entry.at("name").get<std::string>();
        parameter.hash = StringToHash(parameter.name);
        const std::string type = entry.at("type").get<std::string>();
        if (!ReadEnum(type, kParameterTypes, parameter.type)) {
            return Fail("unknown parameter type", type);
        }
        // The lookup compares hashes, not text, so two different names with the same hash are also
        // refused as a repeat. It has to come before the push_back, or the parameter would find
        // itself.
        if (controller_.FindParameter(parameter.hash) >= 0) {
            return Fail("repeats parameter", parameter.name);
        }
        // Values are stored as floats whatever the parameter type, so a default of true becomes 1
        // and false becomes 0. A plain number is accepted for a bool as well. Without the key the
        // default is 0.
        const nlohmann::json fallback = entry.value("default", nlohmann::json(0.0f));
        parameter.defaultValue = fallback.is_boolean() ? (fallback.get<bool>() ? 1.0f : 0.0f)
                                                       : ReadParameterValue(fallback, "default");
        controller_.parameters_.push_back(std::move(parameter));
    }
    return true;
}

// Fills a local layer and moves it into the controller as the last step, so a layer that fails
// halfway is dropped whole.
bool AnimatorControllerReader::ReadLayer(const nlohmann::json& data) {
    AnimatorLayer layer;
    layer.name = data.at("name").get<std::string>();
    layer.defaultWeight = JsonMemberFloatIn(data, "weight", 1.0f, 0.0f, 1.0f);
    layer.ikPass = data.value("ikPass", false);
    const std::string blending = data.value("blending", std::string("override"));
    if (!ReadEnum(blending, kBlendings, layer.blending)) {
        return Fail("unknown layer blending", blending);
    }
    if (!ReadMask(data, layer.mask)) {
        return false;
    }
    for (const nlohmann::json& entry : data.at("states")) {
        AnimatorState state;
        if (!ReadState(entry, state)) {
            return false;
        }
        // ReadState has set the name hash that this test needs. Names must differ within one
        // layer; the same state name in another layer is not looked at here.
        if (layer.FindState(state.nameHash) >= 0) {
            return Fail("repeats state", state.name);
        }
        // Set here because ReadState does not know its layer. State "Run" in layer "Base" gets the
        // hash of "Base.Run".
        state.fullPathHash = StringToHash(layer.name + "." + state.name);
        layer.states.push_back(std::move(state));
    }
    if (layer.states.empty()) {
        return Fail("has a layer without states", layer.name);
    }
    // The states are complete by now, so the name can be resolved. Without the key the layer keeps
    // the index it was constructed with.
    if (data.contains("defaultState")) {
        layer.defaultState = StateIndex(layer, data.at("defaultState").get<std::string>());
        if (layer.defaultState < 0) {
            return false;
        }
    }
    // Transitions may name states in any order, since the whole state list exists before the first
    // one is read.
    for (const nlohmann::json& entry : data.value("transitions", nlohmann::json::array())) {
        StateTransition transition;
        if (!ReadTransition(entry, layer, transition)) {
            return false;
        }
        layer.transitions.push_back(std::move(transition));
    }
    controller_.layers_.push_back(std::move(layer));
    return true;
}

// A mask names the roots of the bone subtrees it lets through; no mask lets
// every bone through.
bool AnimatorControllerReader::ReadMask(const nlohmann::json& data, BoneMask& mask) {
    if (!data.contains("mask")) {
        mask.fill(true);
        return true;
    }
    // A mask that is present starts closed, so an empty list lets no bone through, unlike a
    // missing mask.
    mask.fill(false);
    for (const nlohmann::json& entry : data.at("mask")) {
        const std::string boneName = entry.get<std::string>();
        std::optional<HumanBone> root = BoneFromName(boneName);
        if (!root) {
            return Fail("masks unknown bone", boneName);
        }
        // Tests the whole skeleton against this root. The `or` keeps bones opened by earlier
        // entries, so masks add up and overlapping subtrees do no harm.
        for (int i = 0; i < kHumanBoneCount; ++i) {
            mask[i] = mask[i] || IsInSubtree(static_cast<HumanBone>(i), *root);
        }
    }
    return true;
}

// Picks the motion by which key is present: "blend1d" wins over "blend2d", and "clip" is read when
// neither exists. A state with none of the three throws at the "clip" lookup.
bool AnimatorControllerReader::ReadState(const nlohmann::json& data, AnimatorState& state) {
    state.name = data.at("name").get<std::string>();
    state.nameHash = StringToHash(state.name);
    state.tag = data.value("tag", std::string());
    state.tagHash = StringToHash(state.tag);
    state.speed = JsonMemberFloatIn(data, "speed", 1.0f, -kMaxSpeed, kMaxSpeed);
    if (data.contains("speedParameter")) {
        // Playback speed is scaled by a number, so parameters of other types are refused.
        // ParameterIndex has already logged the reason when the index is negative.
        state.speedParameter = ParameterIndex(data.at("speedParameter").get<std::string>(), true);
        if (state.speedParameter < 0) {
            return false;
        }
    }
    if (data.contains("blend1d")) {
        return ReadBlend(data.at("blend1d"), false, state);
    }
    if (data.contains("blend2d")) {
        return ReadBlend(data.at("blend2d"), true, state);
    }
    BlendMotion motion;
    if (!ResolveClip(data.at("clip").get<std::string>(), motion.clip)) {
        return false;
    }
    // A plain clip is stored as a list with one motion, the same shape a blend uses.
    state.kind = MotionKind::Clip;
    state.motions.push_back(std::move(motion));
    return true;
}

// Reads both blend kinds into the same motion list. One dimension takes "parameter" and a
// threshold per motion, two take "parameterX", "parameterY" and a position. Motions may be listed
// in any order: the sort at the end turns thresholds 5, 0, 2 into 0, 2, 5, and being stable it
// leaves equal thresholds in file order.
bool AnimatorControllerReader::ReadBlend(const nlohmann::json& data, bool twoDimensional,
                                         AnimatorState& state) {
    state.kind = twoDimensional ? MotionKind::Blend2D : MotionKind::Blend1D;
    state.blendParameterX = ParameterIndex(
        data.at(twoDimensional ? "parameterX" : "parameter").get<std::string>(), true);
    if (state.blendParameterX < 0) {
        return false;
    }
    if (twoDimensional) {
        state.blendParameterY = ParameterIndex(data.at("parameterY").get<std::string>(), true);
        if (state.blendParameterY < 0) {
            return false;
        }
    }
    for (const nlohmann::json& entry : data.at("motions")) {
        BlendMotion motion;
        if (!ResolveClip(entry.at("clip").get<std::string>(), motion.clip)) {
            return false;
        }
        if (twoDimensional) {
            const nlohmann::json& position = entry.at("position");
            motion.position = {ReadParameterValue(position.at(0), "position"),
                               ReadParameterValue(position.at(1), "position")};
        } else {
            motion.threshold = ReadParameterValue(entry.at("threshold"), "threshold");
        }
        state.motions.push_back(std::move(motion));
    }
    // Weights are shared out among the motions, so an empty list would give them nothing to add up
    // over.
    if (state.motions.empty()) {
        return Fail("has a blend without motions in state", state.name);
    }
    // Thresholds in increasing order let the 1D blend find its pair by a scan.
    std::stable_sort(
        state.motions.begin(), state.motions.end(),
        [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
    return true;
}

bool AnimatorControllerReader::ReadTransition(const nlohmann::json& data,
                                              const AnimatorLayer& layer,
                                              StateTransition& transition) {
    const std::string from = data.at("from").get<std::string>();
    // The word "any" is reserved as a source: a state with that name cannot be addressed here,
    // though it can still be a target.
    transition.from = from == "any" ? kAnyState : StateIndex(layer, from);
    transition.to = StateIndex(layer, data.at("to").get<std::string>());
    // The source is judged by its text, not by its index alone, so kAnyState passes whatever its
    // sign. Both names are resolved before this test, so two bad names are both logged.
    if ((from != "any" && transition.from < 0) || transition.to < 0) {
        return false;
    }
    // Taken from the key's presence and not from its value, so an explicit exit time of 0 still
    // counts as one.
    transition.hasExitTime = data.contains("exitTime");
    transition.exitTime = JsonMemberFloatIn(data, "exitTime", 0.0f, 0.0f, kMaxSeconds);
    transition.duration = JsonMemberFloatIn(data, "duration", 0.0f, 0.0f, kMaxSeconds);
    transition.canTransitionToSelf = data.value("canTransitionToSelf", false);
    for (const nlohmann::json& entry : data.value("conditions", nlohmann::json::array())) {
        TransitionCondition condition;
        if (!ReadCondition(entry, condition)) {
            return false;
        }
        transition.conditions.push_back(condition);
    }
    // Such a transition would have nothing to decide when it fires. An exit time alone is enough,
    // and so is one condition.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return Fail("has a transition that neither waits nor has conditions, from", from);
    }
    return true;
}

bool AnimatorControllerReader::ReadCondition(const nlohmann::json& data,
                                             TransitionCondition& condition) {
    // Conditions may test any parameter type, so the float check is off; the mode is matched to
    // the type below.
    condition.parameter = ParameterIndex(data.at("parameter").get<std::string>(), false);
    if (condition.parameter < 0) {
        return false;
    }
    const std::string mode = data.at("mode").get<std::string>();
    if (!ReadEnum(mode, kConditionModes, condition.mode)) {
        return Fail("unknown condition mode", mode);
    }
    condition.threshold =
        JsonMemberFloatIn(data, "threshold", 0.0f, -kMaxParameterValue, kMaxParameterValue);
    const AnimatorParameterType type = controller_.parameters_[condition.parameter].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool flagMode =
        condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
    // Both must be flags or both numbers. "greater" on a bool gives true against false and is
    // refused; "ifNot" on a trigger gives true twice and passes.
    if (flag != flagMode) {
        return Fail("condition mode does not suit parameter",
                    controller_.parameters_[condition.parameter].name);
    }
    return true;
}

bool AnimatorControllerReader::ResolveClip(const std::string& clipName,
                                           std::shared_ptr<const Clip>& clip) {
    // An empty resolver yields null, so a controller that names a clip then fails to load. A found
    // clip is held through the shared pointer, which the motion keeps.
    clip = clips_ ? clips_(clipName) : nullptr;
    return clip != nullptr || Fail("cannot find clip", clipName);
}

// Logs the cause itself and returns -1, so callers just test for a negative index and pass the
// failure on without a second message.
int AnimatorControllerReader::ParameterIndex(const std::string& parameterName, bool floatOnly) {
    const int index = controller_.FindParameter(StringToHash(parameterName));
    if (index < 0) {
        Fail("refers to unknown parameter", parameterName);
        return -1;
    }
    if (floatOnly && controller_.parameters_[index].type != AnimatorParameterType::Float) {
        Fail("needs a float parameter, not", parameterName);
        return -1;
    }
    return index;
}

// Searches the layer still being built, not the controller, which receives the layer later. Call
// it after the layer's states are in place.
int AnimatorControllerReader::StateIndex(const AnimatorLayer& layer, const std::string& stateName) {
    const int index = layer.FindState(StringToHash(stateName));
    if (index < 0) {
        Fail("refers to unknown state", stateName);
    }
    return index;
}

}  // namespace engine

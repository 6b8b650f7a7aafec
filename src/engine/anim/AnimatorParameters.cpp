/*
 * Keeps one float per controller parameter, in the controller's order, so an index found there
 * also addresses the value here. Reset builds the list from the defaults. Read and Write go
 * through Resolve, which checks existence and type, while ConsumeTrigger takes an index already
 * resolved.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string>

namespace engine {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Hash-based calls have no name to show, so the log gets the number instead, such as "#42".
std::string Describe(int hash, std::string_view name) {
    return name.empty() ? fmt::format("#{}", hash) : std::string(name);
}

}  // namespace

void AnimatorParameters::Reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    if (controller != nullptr) {
        for (const AnimatorParameter& parameter : controller->parameters()) {
            values_.push_back(parameter.defaultValue);
        }
    }
}

// The type must match exactly: a float read of an int parameter fails, though both are stored as
// floats.
int AnimatorParameters::Resolve(int hash, std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ != nullptr ? controller_->FindParameter(hash) : -1;
    if (index >= 0 && controller_->parameters()[index].type == type) {
        return index;
    }
    // The insert succeeds the first time a hash is seen. The set is keyed by hash alone, so a
    // later misuse with a different type stays silent.
    if (reported_.insert(hash).second) {
        if (index < 0) {
            Log::Warning("Animator has no parameter '{}'", Describe(hash, name));
        } else {
            Log::Error("Animator parameter '{}' is a {}, not a {}", Describe(hash, name),
                         TypeName(controller_->parameters()[index].type), TypeName(type));
        }
    }
    return -1;
}

void AnimatorParameters::ConsumeTrigger(int index) {
    // Needs a controller and a valid index, as neither is checked.
    if (controller_->parameters()[index].type == AnimatorParameterType::Trigger) {
        values_[index] = 0.0f;
    }
}

float AnimatorParameters::Read(int hash, std::string_view name, AnimatorParameterType type) const {
    const int index = Resolve(hash, name, type);
    return index >= 0 ? values_[index] : 0.0f;
}

void AnimatorParameters::Write(int hash, std::string_view name, AnimatorParameterType type,
                               float value) {
    const int index = Resolve(hash, name, type);
    if (index >= 0) {
        values_[index] = value;
    }
}

}  // namespace engine

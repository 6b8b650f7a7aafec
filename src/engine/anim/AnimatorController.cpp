/*
 * Provides the name hash and index lookups, and builds controllers from JSON. FromJson gives a new
 * object to AnimatorControllerReader, which fills its private lists as a friend, and hands it out
 * as const only after the whole read has succeeded.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorControllerReader.h"
#include "engine/core/Log.h"

#include <cstdint>

namespace engine {

int StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes may be stored.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast stops characters above 127 from sign-extending where char is signed, which
        // would change the hash. The unsigned product wraps modulo 2^32.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int AnimatorLayer::FindState(int nameHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       std::string name,
                                                                       const ClipResolver& clips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::move(name);
    try {
        // Missing required keys and wrong value types arrive as exceptions, and the half-filled
        // controller is dropped.
        if (!AnimatorControllerReader(*controller, clips).Read(data)) {
            return nullptr;
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Animator controller '{}' is not valid: {}", controller->name_, error.what());
        return nullptr;
    }
    return controller;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine

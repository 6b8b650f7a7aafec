#pragma once

#include <string>

namespace engine {

// A call a clip makes at a moment of its timeline: the handler registered
// under `functionName` on the animated object's components gets `argument`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string argument;
};

}  // namespace engine

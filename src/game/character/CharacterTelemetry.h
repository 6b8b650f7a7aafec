#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <cstdio>
#include <string>

namespace engine {
class Animator;
}

namespace game {

class ThirdPersonController;

// Writes the walking character's state to a CSV file, one row per fixed step:
// t,pos_x,pos_y,pos_z,speed,vertical_speed,grounded,state,crouched,climb_int,rolling.
// Speeds are in m/s from the body's travel over the step (horizontal, and
// up positive); `state` is the animator's base-layer state.
class CharacterTelemetry : public engine::Behaviour {
public:
    static constexpr const char* kHeader =
        "t,pos_x,pos_y,pos_z,speed,vertical_speed,grounded,state,crouched,climb_int,rolling";

    ~CharacterTelemetry() override;

    // Opens (replacing) the file; false, logged, when it cannot be written.
    bool Open(const std::string& path, ThirdPersonController* character);

    // The name of the state the animator's base layer plays, or "" without one.
    static std::string StateName(const engine::Animator& animator);

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Close();

    std::FILE* file_ = nullptr;
    engine::Ref<game::ThirdPersonController> character_;
    engine::Vector3 lastPosition_{0.0f};
    bool hasLast_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

#include <string_view>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// A vehicle's door (or trunk) and its small animator: the bool "Porta" opens
// the door, "Porrta" the trunk; the hinge swings towards the open or closed
// angle and the opening or closing sound plays when it starts to move.
class Porta : public engine::Behaviour {
public:
    static constexpr float kSwingRate = 6.0f;

    engine::Ref<engine::AudioSource> Abrir;
    engine::Ref<engine::AudioSource> Fechar;
    // The hinge turned about its own up axis (a trunk about its right axis).
    engine::Ref<engine::Transform> Hinge;
    float OpenAngle = 65.0f;
    bool PortaMala = false;

    void Awake() override;
    void Update() override;

    // The door animator's bools: "Porta" (door open) and "Porrta" (trunk open).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Toggles the trunk.
    void EnablePorta();
    void PlayAbrir();
    void PlayFecha();
    // How far the hinge is open, 0…1.
    float Opening() const { return opening_; }

private:
    bool open_ = false;
    float opening_ = 0.0f;
    engine::Quaternion closedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game

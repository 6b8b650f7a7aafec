#pragma once

#include "game/control/InitializePlayer.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Intermediary;

// The dashboard of the player's vehicle: speed, gear and the tachometer's
// fill value, and, because it watches speed and gear, the rider's
// standstill: a foot down when stopped, the enter/exit button offered only
// when stopped with room to step off on the left, the reversing flag.
class CarStateUI : public InitializePlayer {
public:
    static constexpr const char* NeutralGear = "N";
    static constexpr const char* RearGear = "R";
    // The step-off check: this far to the left of the vehicle's `Hit` point (m).
    static constexpr float kStepOffRoom = 0.7f;

    engine::Ref<game::Intermediary> Intermediary;
    // Seconds between speed updates (0: every frame).
    float UpdateSpeedTime = 0.0f;
    engine::Ref<engine::Text> CurrentSpeedText;
    engine::Ref<engine::Text> GearText;
    std::string Gear = NeutralGear;
    int Speed = 0;
    engine::Ref<engine::Image> HandbrakeIcon;
    float ZeroRpmFill = 0.0f;
    float MaxRpmFill = 1.0f;
    int CurrentGear = 0;
    float UpdateSpeedTimer = 0.0f;
    float RPMPercent = 0.0f;
    // Tachometer fill, 0…1 (the instrument panel shows it, and this bar).
    float fillAmount = 0.0f;
    engine::Ref<engine::Image> Tachometer;
    bool i = false;
    // Lower bound of the rev-limiter flicker.
    float Min = 0.9f;
    engine::Ref<engine::Transform> LeftFoot;
    engine::Ref<engine::Transform> RightFoot;
    bool AS = false;
    bool RP = false;
    float TimeActive = 0.0f;
    bool Reverse = false;

    // The whole speed shown for a speed in the player's unit: rounded half to
    // even, its size only, 0 for a value that is not a number, at most 9999.
    static int ShownSpeed(float speedInHour);
    // "R" below 0, "N" at 0, else the gear's number.
    static std::string GearLetter(int gear);

    void Update() override;
    void LateUpdate() override;

    void UpdateSpeed();
    void UpdateTachometr();
    void UpdateGear();
    void UpdateDashboard();

private:
    bool RiderInVehicleState(bool byTag) const;
    bool RoomToStepOff() const;
    void UpdateButtons();
    void UpdateTrickHold(float dt);
    void UpdateFeet();
    void PutFootDown(engine::Transform& foot) const;
};

}  // namespace game

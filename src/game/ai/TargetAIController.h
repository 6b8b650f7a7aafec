#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class Animator;
class CanvasGroup;
class Slider;
class Transform;
}  // namespace engine

namespace game {

class BikeController;
class BzRagdoll;
class MessageDisplay;
class PathManager;
class PoliceLight;
class PursuitAIControl;
class ThirdPersonController;

// The police chaser's judge and stage hand. Its own transform is the point the pursuit driver
// steers at, moved along the route the path manager keeps. It starts a chase when the player
// commits an offence near the patrol, ends it when the player gets away, and when the player
// falls during a chase shows the hospital notice, fades to black and wakes the player at the
// hospital with both vehicles standing still there. It shows the chase meter and sounds the
// siren while chasing.
class TargetAIController : public engine::Behaviour {
public:
    static constexpr float kOffenceDistance = 45.0f;
    static constexpr float kEscapeDistance = 200.0f;
    static constexpr int kEscapedMessage = 9;
    static constexpr int kOffenceSound = 7;
    static constexpr int kHospitalSound = 8;
    // Within this distance of the chaser (m) the rider falls at the slightest contact.
    static constexpr float kContactDistance = 3.0f;
    static constexpr float kContactCrashThreshold = 20.0f;
    // A motorcycle tuned to this crash threshold is given more in a wheelie.
    static constexpr float kWheelieTunedThreshold = 130.0f;
    static constexpr float kWheelieCrashThreshold = 300.0f;
    static constexpr float kInWheelie = 0.5f;
    // Fade rates (per second) of the notice and the black screen in, the black screen out and
    // the chase meter.
    static constexpr float kFadeInRate = 13.0f;
    static constexpr float kBlackFadeOutRate = 4.0f;
    static constexpr float kMeterFadeRate = 8.0f;
    // Seconds after which the black screen is full whatever the frame rate.
    static constexpr float kBlackTimeout = 0.7f;
    // Seconds the hospital notice shows before the black screen comes by itself.
    static constexpr float kNoticeSeconds = 2.5f;
    // Seconds the teleport holds everyone at the hospital.
    static constexpr float kTeleportSeconds = 0.2f;

    engine::Ref<engine::CanvasGroup> GroupSlider;
    engine::Ref<engine::CanvasGroup> GroupHospital;
    engine::Ref<engine::CanvasGroup> GroupBlack;
    bool BoolHospital = false;
    bool BoolBlack = false;
    // A copy of the path manager's Traffic: true while patrolling.
    bool InPursuit = false;
    // The chase meter: the distance to the player, 0..kEscapeDistance.
    engine::Ref<engine::Slider> Slider;
    engine::Ref<game::PathManager> pathManager;
    // The chaser and the player's vehicle.
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> destination;
    float triggerDistance = 9.0f;
    bool followingDestinationDirectly = false;
    bool followingPointDirectly = false;
    float distanceToDestination = 0.0f;
    engine::Ref<game::BzRagdoll> BzRagdoll;
    // Where the character, the player's vehicle and the chaser wake up after a fall.
    std::array<engine::Ref<engine::Transform>, 3> HospitalPosition;
    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    engine::Ref<game::BikeController> BikeController;
    bool BoolTime = false;
    float T = kTeleportSeconds;
    float TO = 0.0f;
    engine::Ref<game::PoliceLight> PoliceLight;
    // The last pop-up shown (null until one is).
    engine::Ref<game::MessageDisplay> MessageDisplay;

    bool Chasing() const;
    // Whether a hospital notice, black screen or teleport runs.
    bool InHospitalTransition() const { return BoolHospital || BoolBlack || BoolTime; }

    // Requests the black screen; the notice asks for it by itself after kNoticeSeconds.
    void Black();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    PursuitAIControl* Driver() const;
    engine::Animator* CharacterAnimator() const;
    void SetKnockDownTolerance();
    void RestoreCrashThreshold();
    bool PlayerFell() const;
    void CatchFallenPlayer();
    void ShowHospitalNotice(float deltaTime);
    void ShowBlackScreen(float deltaTime);
    void EndAtHospital();
    void Teleport(float deltaTime);
    void StartChaseOnOffence();
    void EndChaseWhenEscaped();
    void Siren();
    void ShowChaseMeter(float deltaTime);
    void PlaceTargetPoint();
    void ShowMessage(int message);

    bool noticeSounded_ = false;
    float noticeSeconds_ = 0.0f;
    bool sirenOn_ = false;
};

}  // namespace game

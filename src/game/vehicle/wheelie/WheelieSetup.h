#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class AudioSource;
class Component;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Rabeta;

// The wheelie tuning and state every vehicle carries. Input writes the button
// flags; the motorcycle's physics step computes everything else from them.
// Curves are sampled with the input named beside them.
struct WheelieSetup {
    // Sampled with Map: lift-force factor.
    engine::AnimationCurve ForceByMap = engine::AnimationCurve::Flat(
        {{0.0f, 0.85f}, {0.25f, 1.05f}, {0.5f, 1.18f}, {0.75f, 0.95f}, {1.0f, 0.75f}});
    // Sampled with Map: return-speed factor.
    engine::AnimationCurve ReturnByMap =
        engine::AnimationCurve::Flat({{0.0f, 1.35f}, {0.3f, 1.0f}, {0.6f, 0.8f}, {1.0f, 1.15f}});
    // Sampled with Map: share of Wheeli shown as pitch.
    engine::AnimationCurve VisualByMap = engine::AnimationCurve::Flat(
        {{0.0f, 0.15f}, {0.15f, 0.4f}, {0.35f, 0.85f}, {0.6f, 1.0f}, {1.0f, 1.12f}});
    // Sampled with speed / 10: pitch response.
    engine::AnimationCurve RotationBySpeed =
        engine::AnimationCurve::Flat({{0.0f, 1.2f}, {0.25f, 1.05f}, {0.5f, 0.92f}, {1.0f, 0.75f}});
    // Sampled with (MapAngle - 0.7) / 0.2: steering-lock factor.
    engine::AnimationCurve SteerByAngle =
        engine::AnimationCurve::Flat({{0.0f, 1.0f}, {0.5f, 1.05f}, {0.8f, 1.2f}, {1.0f, 1.35f}});
    // Sampled with ToGround / SpeedWheeli: return-speed factor.
    engine::AnimationCurve SuspensionByGround =
        engine::AnimationCurve::Flat({{0.0f, 1.25f}, {0.3f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.6f}});
    // Sampled with Map: pitch response.
    engine::AnimationCurve DebugResponseByMap =
        engine::AnimationCurve::Flat({{0.0f, 0.45f}, {0.2f, 0.7f}, {0.5f, 1.0f}, {1.0f, 1.25f}});
    // Sampled with Map; kept for tuning, its result is not used.
    engine::AnimationCurve RealResponseByMap =
        engine::AnimationCurve::Flat({{0.0f, 0.35f}, {0.25f, 0.6f}, {0.6f, 0.95f}, {1.0f, 1.15f}});
    // Sampled with speed / 20: speed factor of the lift.
    engine::AnimationCurve ForceBySpeed = engine::AnimationCurve::Flat(
        {{0.0f, 0.35f}, {0.15f, 0.55f}, {0.35f, 0.8f}, {0.6f, 1.0f}, {1.0f, 1.08f}});
    // Sampled with speed / 20: braking-return factor.
    engine::AnimationCurve BrakeBySpeed =
        engine::AnimationCurve::Flat({{0.0f, 0.45f}, {0.2f, 0.65f}, {0.5f, 0.9f}, {1.0f, 1.0f}});
    // Sampled with Map: top-end pull factor.
    engine::AnimationCurve NormalMultiplierCurve =
        engine::AnimationCurve::Flat({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});

    // Camera anchor.
    engine::Ref<engine::Transform> Root;
    // The scene mediator, set when a rider mounts; a crash releases the rider through it.
    engine::Ref<engine::Component> Intermediary;
    bool Raspagem = false;
    bool InCrash = false;
    // Lift force is being applied.
    bool isPressingX = false;
    // A forced return is running.
    bool Retornar = false;
    bool ActivateFrontSuspension = false;
    // Grows while the button is held: the longer the hold, the faster the rise.
    float ForceButtonPressed = 1.0f;
    // Front-wheel model pitch kick in degrees, and its timer.
    float RotationViewWheel = 0.0f;
    float TimeRotationViewWheel = 0.0f;
    float targetRoll = 0.0f;
    float ValueCurve = 0.0f;
    float Dup = 0.0f;
    float TimeWheeli = 0.0f;
    // Length of the ground ray under the raised front when slow; shrinks while lifting.
    float Distance = 1.7f;
    float RealDistance = 0.0f;
    float TimeDistance = 0.0f;
    float ToGround = 0.0f;
    float Angulo = 0.0f;
    float SpeedWheeli = 0.0f;
    float MapViewWheel = 0.0f;
    float CurrentSpeedButton = 0.0f;
    float DeltaTime = 0.0f;
    float TimeStartMultiplication = 2.0f;
    float TI = 0.0f;
    float StartMultiplication = 1.0f;
    float LerpStart = 0.0f;
    bool Stabilization = false;
    bool OnBrake = false;
    bool Zerinho = false;
    float Molejo = 1.5f;
    float FirstMolejo = 0.55f;
    engine::Ref<engine::Component> Escapamento;
    engine::Ref<engine::AudioSource> Mola;
    engine::Ref<engine::AudioSource> Estribo;
    engine::Ref<engine::ParticleSystem> ParticleEstribo;
    float EstriboAngle = 0.0f;
    float PositionEstribo = 0.0f;
    float CurrentBrake = 0.0f;
    float MinMaxWheelie = 0.85f;
    float Mapp = 0.0f;
    float MultiplyAngle = 0.7f;
    bool WheelieJoystick = false;
    // The rider chose manual gears for the wheelie.
    bool Gearbox = false;
    bool BrakeWheeli = false;
    float InpultY = 0.0f;
    // Wheelie throttle: 0 or 1.
    float Acceleration = 0.0f;
    float State = 0.0f;
    engine::Vector3 PositionViewWheel{0.0f, 0.3f, 0.0f};
    engine::Vector3 LeftRight{0.0f};
    std::vector<engine::Vector2> CamPosition;
    std::vector<engine::Vector2> PositionArray;
    std::vector<engine::Vector2> RotationArray;
    // Per rider pose: the Map range that Mapp spans.
    std::vector<engine::Vector2> Array;
    std::vector<engine::Vector3> Capacete;
    // The button press has been accepted (latched), and the button is down.
    bool ButtonWheeli = false;
    bool BoolTimeWheeli = false;
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::AudioSource> AidioFriction;
    engine::Ref<engine::Transform> WheeliHit;
    engine::Ref<engine::Transform> View;
    engine::Ref<engine::Transform> RL;
    engine::Ref<engine::Transform> WheelView;
    engine::Ref<engine::Transform> Hit;
    // Crash detection enabled.
    bool Fall = true;
    engine::Ref<game::Rabeta> Rabeta;
    float DebugWheeli = 0.0f;
    bool BoolButtonWheelie = false;
    float CamjustedA = 35.0f;
    float CamjustedB = 20.0f;
    float MaximoMinDistance = 0.6f;
    float forceMultiplie = 85.0f;
    float currentForce = 1.0f;
    float TimeRotatio = 10.0f;
    float maxDistance = 5.0f;
    float TimeForce = 10.0f;
    float maxWheeli = 95.0f;
    float maxSpeed = 4.5f;
    float minSpeed = -0.2f;
    bool Manobras = false;
    bool Levantar = false;
    bool Descanco = false;
    float Wheeli = 10.0f;
    float AngleRaspagem = 0.0f;
    float Curve = 0.0f;
    float Map = 0.0f;
    // The rider pose; 9 is the pose without throttle.
    int Index = 0;
    float UpSuspension = 10.0f;
    float DownSuspension = -15.0f;
    bool InCutOff = false;
    float CurrentSteerAngle = 0.0f;
    float Left = 70.256f;
    float Right = 70.256f;
    float CurveHandlebar = 1.3f;
    float UpHit = 1.0f;
    // The vehicle is a bicycle.
    bool Bike = false;
    bool BikeGround = false;
    float Brake = 1.5f;
    float ApplyCurve = 0.0f;
    float Reach = 0.16f;
    float Hips = -0.07f;
    float RealWheelie = 0.0f;
    // A bicycle crashes past this angle.
    float Bicycle = 0.0f;
    float StartingAngle = 0.0f;
    float FixedMapWheelie = 0.0f;
    float MapAngle = 0.0f;
};

}  // namespace game

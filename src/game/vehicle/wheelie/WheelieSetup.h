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

// The wheelie tuning and state every vehicle carries. Input writes the input
// latches; the motorcycle's physics step computes the state from them.
// Angles are in degrees, distances in metres, times in seconds, rates per
// second. Fields marked "changes at run time" under the tuning sections are
// set on the template or from data but also written while riding; everything
// under the state sections changes at run time.
struct WheelieSetup {
    // --- Response curves: editor-set, sampled with the input named beside them.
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
    // Sampled with speed / 20: speed factor of the lift.
    engine::AnimationCurve ForceBySpeed = engine::AnimationCurve::Flat(
        {{0.0f, 0.35f}, {0.15f, 0.55f}, {0.35f, 0.8f}, {0.6f, 1.0f}, {1.0f, 1.08f}});
    // Sampled with speed / 20: braking-return factor.
    engine::AnimationCurve BrakeBySpeed =
        engine::AnimationCurve::Flat({{0.0f, 0.45f}, {0.2f, 0.65f}, {0.5f, 0.9f}, {1.0f, 1.0f}});
    // Sampled with Map: top-end pull factor.
    engine::AnimationCurve NormalMultiplierCurve =
        engine::AnimationCurve::Flat({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});

    // --- Scene references: set on the template unless noted.
    // Camera anchor.
    engine::Ref<engine::Transform> Root;
    // The scene mediator, set when a rider mounts; a crash releases the rider through it.
    engine::Ref<engine::Component> Intermediary;
    // Exhaust part, cut with the ignition.
    engine::Ref<engine::Component> Escapamento;
    // Spring sound when the front lands; footpeg-scrape sound and sparks.
    engine::Ref<engine::AudioSource> Mola;
    engine::Ref<engine::AudioSource> Estribo;
    engine::Ref<engine::ParticleSystem> ParticleEstribo;
    // Tail-scrape sparks and sound.
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::AudioSource> AidioFriction;
    // Origin of the ground ray under the front.
    engine::Ref<engine::Transform> WheeliHit;
    // Visual root of the motorcycle, pitched by the wheelie.
    engine::Ref<engine::Transform> View;
    // Parent of the front wheel model; set before the first frame.
    engine::Ref<engine::Transform> WheelView;
    // Ray origin the dashboard reads.
    engine::Ref<engine::Transform> Hit;
    // Tail-wear accessory; when present it runs the tail scrape.
    engine::Ref<game::Rabeta> Rabeta;

    // --- Tuning of the lift, the return and the limits.
    // Base lift force at full wheelie (factor).
    float StartMultiplication = 1.0f;
    // Rate (1/s) at which LerpStart rises while holding; changes at run time (the hold sets it).
    float TimeStartMultiplication = 2.0f;
    // Length (m) of the ground ray under the raised front when slow; changes at
    // run time (shrinks while lifting, down to MaximoMinDistance).
    float Distance = 1.7f;
    float MaximoMinDistance = 0.6f;
    // Length (m) of the ground ray when standing still.
    float maxDistance = 5.0f;
    // Largest Wheeli (degrees); changes at run time (Rabeta sets it to the scrape angle + 10).
    float maxWheeli = 95.0f;
    // Share (0..1) of maxWheeli that forms the wheelie limit.
    float MinMaxWheelie = 0.85f;
    // Return speed scale, and the return speed when the front is far from the ground (degrees/s).
    float maxSpeed = 4.5f;
    float minSpeed = -0.2f;
    // Braking-return rate (1/s).
    float Brake = 1.5f;
    // Steering-lock multiplier in a high wheelie (factor).
    float MultiplyAngle = 0.7f;
    // Tail-scrape angle (degrees); changes at run time (Rabeta sets it from the tail's wear).
    float AngleRaspagem = 0.0f;
    // Angle (degrees) at which the current scrape started; changes at run time (Rabeta).
    float StartingAngle = 0.0f;
    // Crash angle of a bicycle (degrees).
    float Bicycle = 0.0f;
    // Scale of WheeliHit's local z at full wheelie (factor).
    float UpHit = 1.0f;
    // Crash detection enabled.
    bool Fall = true;
    // The vehicle is a bicycle.
    bool Bike = false;

    // --- Tuning of the visible model, the rider and the camera.
    // Rates (1/s) of the front-wheel model rotation and of the shown pitch.
    float TimeRotatio = 10.0f;
    float TimeForce = 10.0f;
    // Front-wheel model kicks (degrees) on lift-off and on landing; UpSuspension
    // changes at run time (scaled by 0.6 before the first frame).
    float UpSuspension = 10.0f;
    float DownSuspension = -15.0f;
    // Front-wheel model offset (m) at MapViewWheel = 1.
    engine::Vector3 PositionViewWheel{0.0f, 0.3f, 0.0f};
    // Lean (degrees) at which the footpeg scrapes, and the sideways offset (m) of its sound.
    float EstriboAngle = 0.0f;
    float PositionEstribo = 0.0f;
    // Lean of the parked model (degrees).
    float Curve = 0.0f;
    // Handlebar swing factor in poses 4 and 5.
    float CurveHandlebar = 1.3f;
    // Rider/camera sway amount (player slider, changes at run time) and the
    // rider's lean scale in first-person view (factors).
    float Molejo = 1.5f;
    float FirstMolejo = 0.55f;
    // Camera adjustments (degrees).
    float CamjustedA = 35.0f;
    float CamjustedB = 20.0f;
    // Left-foot pose angle (degrees), rider arm reach and hip offset (m).
    float Left = 70.256f;
    float Reach = 0.16f;
    float Hips = -0.07f;
    // Body offset (m) at steep wheelies.
    engine::Vector3 LeftRight{0.0f};
    // Per rider pose: head-point offsets (x, y), body position offsets (y, z),
    // body rotations (x, z in degrees) and helmet positions (m).
    std::vector<engine::Vector2> CamPosition;
    std::vector<engine::Vector2> PositionArray;
    std::vector<engine::Vector2> RotationArray;
    std::vector<engine::Vector3> Capacete;
    // Per rider pose: the Map range that Mapp spans.
    std::vector<engine::Vector2> Array;

    // --- Input latches: written by the input operations and the rider's scene.
    // The button press has been accepted (latched), and the button is down.
    bool ButtonWheeli = false;
    bool BoolTimeWheeli = false;
    // Hold button active; braking during a wheelie; spin-in-place trick active.
    bool Stabilization = false;
    bool OnBrake = false;
    bool Zerinho = false;
    // Brake pressed during a wheelie.
    bool BrakeWheeli = false;
    // A forced return is running (the return button, or the scrape's roll).
    bool Retornar = false;
    // Wheelie driven by the virtual stick.
    bool WheelieJoystick = false;
    // The rider chose manual gears for the wheelie.
    bool Gearbox = false;
    // Wheelie throttle: 0 or 1.
    float Acceleration = 0.0f;
    // Last brake pedal value, 0..1.
    float CurrentBrake = 0.0f;
    // Camera input value.
    float InpultY = 0.0f;
    // Trick pose active, rider lifting a fallen bike, side stand down.
    bool Manobras = false;
    bool Levantar = false;
    bool Descanco = false;
    // The rider pose; 9 is the pose without throttle.
    int Index = 0;
    // Rider lean state.
    float State = 0.0f;

    // --- Timers (s) and ramps.
    // How long the wheelie button has been held.
    float TimeWheeli = 0.0f;
    // Timer of the front-wheel kick (cleared at 0.1 s).
    float TimeRotationViewWheel = 0.0f;
    // Braking-return timer (counts to 0.2 s).
    float TimeDistance = 0.0f;
    // Timer of Retornar.
    float TI = 0.0f;
    // Ramp (0..0.85) of the base force while holding.
    float LerpStart = 0.0f;
    // Grows while the button is held: the longer the hold, the faster the rise (factor >= 1).
    float ForceButtonPressed = 1.0f;

    // --- State: the angles.
    // Wheelie target angle (degrees), driven by lift force and return.
    float Wheeli = 10.0f;
    // Wheeli normalised by the current limit, 0..1.
    float Map = 0.0f;
    // Map re-scaled into the current pose's range Array[Index].
    float Mapp = 0.0f;
    // Pitch shown on View (degrees), and the same smoothed once more.
    float DebugWheeli = 0.0f;
    float RealWheelie = 0.0f;
    // RealWheelie / AngleRaspagem, 0..1 (1 at the tail-scrape angle).
    float MapAngle = 0.0f;
    // Limited Wheeli / 80.
    float FixedMapWheelie = 0.0f;

    // --- State: flags and what the step measured.
    bool Raspagem = false;
    bool InCrash = false;
    // Lift force is being applied.
    bool isPressingX = false;
    // Front suspension kick armed.
    bool ActivateFrontSuspension = false;
    // Copy of the engine's rev-limiter state.
    bool InCutOff = false;
    // Accumulated lift force (factor).
    float currentForce = 1.0f;
    // Distance (m) from WheeliHit down to the ground, and the ray's current length (m).
    float ToGround = 0.0f;
    float SpeedWheeli = 0.0f;
    // Distance and the steering limit (degrees) as they were before the first frame.
    float RealDistance = 0.0f;
    float Angulo = 0.0f;
    // Copy of the current steer angle (degrees).
    float CurrentSteerAngle = 0.0f;
    // The physics step (s), stored each step for all wheelie code.
    float DeltaTime = 0.0f;
    // Target lean (degrees) and the camera's lean value (0..1).
    float targetRoll = 0.0f;
    float ValueCurve = 0.0f;
    // Last forward gear the dashboard showed.
    float Dup = 0.0f;

    // --- State: the visible model.
    // Front-wheel model pitch kick (degrees), and its offset factor (0..1).
    float RotationViewWheel = 0.0f;
    float MapViewWheel = 0.0f;
    // Current parked lean (degrees).
    float ApplyCurve = 0.0f;
};

}  // namespace game

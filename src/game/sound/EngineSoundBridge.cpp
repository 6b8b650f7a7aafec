/*
 * Feeds smoothed rpm, throttle, gear and speed to one or two engine-sound synthesizers and
 * switches between them with the camera view. Start leaves them disabled; DelayedStart, a short
 * wait later, silences the CarSFX loops and enables them if the engine runs in a car under
 * control. From then on the engine events set isStarted and switch the current synthesizer, Update
 * feeds it only while both are on, and LateUpdate picks which one is heard. A change of player
 * vehicle goes through ChangeCar, which repeats the start steps.
 */
#include "game/sound/EngineSoundBridge.h"

#include "game/camera/CameraController.h"
#include "game/camera/CameraPreset.h"
#include "game/sound/CarSFX.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/Wheel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
// SilenceEngineLoops looks for objects that CarSFX creates in its own Start, so it has to run
// after that; this wait puts it later.
constexpr float kStartDelay = 0.01f;  // s
constexpr float kStartClipVolume = 0.7f;
constexpr float kStopClipVolume = 0.5f;
constexpr float kClipFadeRate = 5.0f;  // per second
// Lerp towards 0 only ever closes part of the gap, so FadeClip needs a level at which to call the
// clip finished.
constexpr float kSilentClip = 0.01f;
// RPM smoothing rates (per second): in the air or rev cut, just after
// landing, during the rev-cut pops, and in plain driving.
constexpr float kAirborneRate = 10.0f;
constexpr float kLandingRate = 1.3f;
constexpr float kPopsRate = 5.0f;
constexpr float kDrivingRate = 50.0f;
constexpr float kLandingSeconds = 2.0f;
// Higher above the ground than this (m), an airborne engine is heard free-revving.
constexpr float kFreeRevHeight = 0.6f;
constexpr float kRevCutShare = 0.9f;

// CarSFX's own engine loops, which the synthesizer replaces.
constexpr std::array<const char*, 5> kEngineLoopPaths{
    "/EngineSource", "/EngineEmitterSource", "/Engine source (0)", "/Engine source (1)",
    "/Engine source (2)"};

// The clamp keeps a long frame from overshooting: a rate of 50 over 0.03 s gives 1.5, cut to 1,
// which lands on the target.
float Smoothing(float rate) {
    return std::clamp(rate * engine::Time::deltaTime(), 0.0f, 1.0f);
}

}  // namespace

// Divides the top engine speed by the last gear's ratio and turns wheel revolutions into distance,
// using the first drive wheel that is set. With 7000 rpm, a ratio of 3.5 and a radius of 0.3 m,
// the wheel turns at 2000 rpm, which is 62.8 m/s or about 226 km/h. SpeedLimit is in m/s, so a
// limit of 50 caps this at 180.
float EngineSoundBridge::TopSpeedKmh(const CarController& car) {
    const std::vector<float>& ratios = car.AllGearsRatio();
    const auto& driven = car.DriveWheels();
    const auto wheel = std::find_if(driven.begin(), driven.end(),
                                    [](const auto& candidate) { return candidate.get(); });
    if (ratios.empty() || ratios.back() <= 0.0f || wheel == driven.end()) {
        return 0.0f;
    }
    const float wheelRpm = car.MaxRPM() / ratios.back();
    const float metresPerSecond =
        wheelRpm / 60.0f * 2.0f * std::numbers::pi_v<float> * (*wheel)->Radius();
    float kmh = metresPerSecond * kMetresPerSecondToKmh;
    if (car.Engine.SpeedLimit > 0.0f) {
        kmh = std::min(kmh, car.Engine.SpeedLimit * kMetresPerSecondToKmh);
    }
    return kmh;
}

std::shared_ptr<engine::AudioClip> EngineSoundBridge::PickBackFireClip() const {
    const std::shared_ptr<engine::AudioClip>* picked = engine::Random::Pick(BackFireClips);
    return picked ? *picked : nullptr;
}

// May return null, so callers check the result. kNotChosen has to be mapped to 0 before the range
// test, which would reject it with two synthesizers.
engine::EngineSoundSynth* EngineSoundBridge::CurrentSynthesizer() const {
    if (engineSounds.empty()) {
        return nullptr;
    }
    // Before a view has chosen, the exterior sound serves.
    const int index = currentActiveSynthesizer == kNotChosen ? 0 : currentActiveSynthesizer;
    if (index < 0 || index >= static_cast<int>(engineSounds.size())) {
        return nullptr;
    }
    return engineSounds[static_cast<size_t>(index)].get();
}

void EngineSoundBridge::Start() {
    engine::Behaviour::Start();
    if (!vehicle) {
        vehicle = GetComponentInParent<CarController>();
    }
    if (!vehicle) {
        engine::Log::Error("[{}] EngineSoundBridge without CarController in parent", name());
        SetEnabled(false);
        return;
    }
    if (engineSounds.empty()) {
        for (auto* synth : GetComponentsInChildren<engine::EngineSoundSynth>(true)) {
            engineSounds.emplace_back(synth);
        }
    }
    // They stay silent until DelayedStart or StartEngine enables them.
    for (auto& synth : engineSounds) {
        synth->SetEnabled(false);
    }
    // The handler is added only when there are clips, so without them a backfire does not touch
    // BackFireParticles either.
    if (!BackFireClips.empty()) {
        backFireHandle_ = vehicle->BackFireAction.Add([this] { OnBackFire(); });
    }
    startHandle_ = vehicle->OnStartEngineAction.Add([this](float delay) { StartEngine(delay); });
    stopHandle_ = vehicle->OnStopEngineAction.Add([this] { StopEngine(); });
    // maxSpeed takes an rpm here and is passed on as rpmLimit; the synthesizer's own maxSpeed is
    // in km/h.
    maxSpeed = vehicle->MaxRPM();
    // An engine started on waking never announced it: it runs already.
    isStarted = vehicle->EngineIsOn();
    startedOnWaking_ = isStarted;
    synthRpm_ = vehicle->EngineRPM();
    wasPlayerVehicle_ = vehicle->IsPlayerVehicle();
    if (engine::EngineSoundSynth* exterior = engineSounds.empty() ? nullptr : engineSounds[0].get()) {
        exterior->rpmLimit = maxSpeed;
        exterior->maxSpeed = TopSpeedKmh(*vehicle);
        // Deactivating the object this bridge sits on would switch off the bridge as well.
        if (exterior->gameObject() != gameObject()) {
            exterior->gameObject()->SetActive(false);
        }
    }
    // A car without a CarControl skips this, so its synthesizers stay off until its engine starts
    // or the player vehicle changes.
    if (vehicle->CarControl() != nullptr) {
        StartSynthesizer();
    }
    if (!engineSounds.empty() && !engineSounds[0]->audioListener) {
        engineSounds[0]->audioListener = engine::Object::FindObjectOfType<engine::AudioListener>();
    }
}

// Can run again for the same car, through ChangeCar. The listener is handed over before
// DelayedStart gets past its wait and enables a synthesizer. If the scene has no listener, the
// main camera is given one; without a camera it stays null.
void EngineSoundBridge::StartSynthesizer() {
    StartSequence(DelayedStart());
    engine::AudioListener* listener = engine::Object::FindObjectOfType<engine::AudioListener>();
    if (listener == nullptr) {
        if (engine::Camera* camera = engine::Camera::main()) {
            listener = camera->gameObject()->AddComponent<engine::AudioListener>();
        }
    }
    for (auto& synth : engineSounds) {
        synth->audioListener = listener;
    }
}

engine::Sequence EngineSoundBridge::DelayedStart() {
    co_await engine::Seconds(kStartDelay);
    // The car may have gone during the wait.
    if (!vehicle) {
        co_return;
    }
    if (vehicleSound) {
        SilenceEngineLoops();
    }
    vehicleCamController = engine::Object::FindObjectOfType<CameraController>();
    // The player hears the engine they find running start, as if they had just turned the key.
    if (startedOnWaking_ && vehicle->IsPlayerVehicle()) {
        PlayClip(StartEngineClip, kStartClipVolume);
    }
    // Cleared so that a later run through ChangeCar does not play the start clip again.
    startedOnWaking_ = false;
    // A synthesizer enabled while the engine is off, or in a parked car, would hum at its idle.
    const bool sounding = isStarted && vehicle->CarControl() != nullptr;
    // This activates the exterior and the interior object alike; the next LateUpdate puts the
    // unused one back to sleep.
    for (auto& synth : engineSounds) {
        synth->rpmLimit = vehicle->MaxRPM();
        synth->gameObject()->SetActive(true);
        synth->SetEnabled(sounding);
    }
}

// The paths start at the vehicle, so the CarSFX object must be its direct child and the loops
// direct children of that. Deactivating the objects is enough, because CarSFX does not restart a
// loop that is not active; names not found are skipped.
void EngineSoundBridge::SilenceEngineLoops() {
    const std::string& soundName = vehicleSound->gameObject()->name();
    for (const char* suffix : kEngineLoopPaths) {
        if (engine::Transform* loop = vehicle->transform().Find(soundName + suffix)) {
            loop->gameObject()->SetActive(false);
        }
    }
}

// The object is activated as well as the component enabled, since Start may have left the exterior
// one inactive.
void EngineSoundBridge::StartEngine(float /*startDelay*/) {
    if (engine::EngineSoundSynth* synth = CurrentSynthesizer()) {
        synth->gameObject()->SetActive(true);
        synth->SetEnabled(true);
    }
    isStarted = true;
    PlayClip(StartEngineClip, kStartClipVolume);
}

void EngineSoundBridge::StopEngine() {
    if (engine::EngineSoundSynth* synth = CurrentSynthesizer()) {
        synth->SetEnabled(false);
    }
    isStarted = false;
    PlayClip(StopEngineClip, kStopClipVolume);
}

// Start and stop clips share one source, so a new clip cuts off the one before. Resetting
// TimeBoolPlay and setting BoolPlay arms FadeClip afresh.
void EngineSoundBridge::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip || !Enable) {
        return;
    }
    TimeBoolPlay = 0.0f;
    Enable->clip = clip;
    Enable->volume = volume;
    Enable->Play();
    BoolPlay = true;
}

void EngineSoundBridge::OnBackFire() {
    std::shared_ptr<engine::AudioClip> clip = PickBackFireClip();
    if (clip && OtherEffectsSource) {
        OtherEffectsSource->PlayOneShot(std::move(clip));
    }
    for (auto& flame : BackFireParticles) {
        if (flame) {
            flame->SetActive(!flame->activeSelf());
        }
    }
}

void EngineSoundBridge::Update() {
    // These two come before the engine test because a stop clip must still fade, and a change of
    // player be noticed, with the engine off.
    FadeClip();
    FollowPlayerChange();
    engine::EngineSoundSynth* synth = CurrentSynthesizer();
    if (!isStarted || synth == nullptr || !synth->enabled()) {
        return;
    }
    UpdateBrakeSqueal();
    // Sets RPMLerp, which the next line uses.
    UpdateSmoothing();
    synthRpm_ = engine::Mathf::Lerp(synthRpm_, TargetRpm(), Smoothing(RPMLerp));
    FeedSynthesizers();
    PlayExhaustShotOnLift();
}

void EngineSoundBridge::FadeClip() {
    if (!BoolPlay || !Enable) {
        return;
    }
    TimeBoolPlay += engine::Time::deltaTime();
    if (TimeBoolPlay < RealTime) {
        return;
    }
    // At 60 frames per second each frame removes 1/12 of the volume, so a start clip at 0.7 drops
    // below 0.01 after 49 frames, about 0.8 s.
    Enable->volume = engine::Mathf::Lerp(Enable->volume, 0.0f, Smoothing(kClipFadeRate));
    if (Enable->volume < kSilentClip) {
        Enable->volume = 0.0f;
        BoolPlay = false;
    }
}

void EngineSoundBridge::FollowPlayerChange() {
    // The player took another car, or this one: only those two bridges follow.
    const bool player = vehicle->IsPlayerVehicle();
    if (player == wasPlayerVehicle_) {
        return;
    }
    wasPlayerVehicle_ = player;
    // Silenced at once; ChangeCar brings it back after its wait. While it is disabled, LateUpdate
    // leaves a choice between two synthesizers as it is.
    if (engine::EngineSoundSynth* synth = CurrentSynthesizer()) {
        synth->SetEnabled(false);
    }
    StartSequence(ChangeCar());
}

engine::Sequence EngineSoundBridge::ChangeCar() {
    co_await engine::Seconds(kStartDelay);
    if (!vehicle) {
        co_return;
    }
    StartSynthesizer();
    if (vehicle->CarControl() == nullptr) {
        for (auto& synth : engineSounds) {
            synth->SetEnabled(false);
        }
    } else if (!isStarted) {
        StartSynthesizer();
    }
}

void EngineSoundBridge::UpdateBrakeSqueal() {
    engine::AudioSource* squeal = SorceBrake.get();
    if (squeal == nullptr) {
        return;
    }
    const float speed = vehicle->CurrentSpeed();
    // The wheelie Map is tested only before the squeal starts, so raising the front does not stop
    // one already playing.
    if (speed > kSquealMinSpeed && speed < kSquealMaxSpeed && vehicle->CurrentBrake() > 0.0f) {
        TimeBrake += engine::Time::deltaTime();
        if (TimeBrake > kSquealDelay && !squeal->isPlaying() &&
            vehicle->Wheelie.Map < kSquealMaxMap) {
            squeal->Play();
        }
    } else if (squeal->isPlaying()) {
        TimeBrake = 0.0f;
        squeal->Stop();
    }
}

// Picks how fast the heard rpm follows its target. Being airborne or in a rev cut sets LerpBool
// and restarts TimeLerp; once that ends, the slow landing rate holds for kLandingSeconds, then
// LerpBool clears and the rate climbs to kDrivingRate. At 60 frames per second the first step of
// that climb goes from 1.3 to about 41.9.
void EngineSoundBridge::UpdateSmoothing() {
    const float frame = engine::Time::deltaTime();
    if (!vehicle->VehicleIsGrounded() || vehicle->Corte) {
        LerpBool = true;
        RPMLerp = kAirborneRate;
        TimeLerp = 0.0f;
    } else if (LerpBool) {
        if (TimeLerp <= kLandingSeconds) {
            TimeLerp += frame;
        }
        if (TimeLerp >= kLandingSeconds) {
            LerpBool = false;
            TimeLerp = 0.0f;
        } else {
            RPMLerp = kLandingRate;
        }
    }
    if (!LerpBool) {
        RPMLerp = engine::Mathf::Lerp(RPMLerp, kDrivingRate, Smoothing(kDrivingRate));
    }
    // Tested last so that the pops override whatever rate was chosen above.
    if (vehicle->TiroCorte || vehicle->TimeTiroCorte > 0.01f) {
        RPMLerp = kPopsRate;
    }
}

// The first matching case wins: free revving in the air, then the rev cut, then the wheelie's cut,
// then the real rpm. With a maximum of 7000 the cut share gives 6300, so during a rev cut the
// target moves between 7000 and 6300 as Tiro changes.
float EngineSoundBridge::TargetRpm() const {
    const CarController& car = *vehicle;
    if (!car.VehicleIsGrounded() && car.distanceToGround > kFreeRevHeight) {
        return car.MaxRPM();
    }
    if (car.Corte) {
        return car.Tiro ? kRevCutShare * car.MaxRPM() : car.MaxRPM();
    }
    if (car.TiroCorte) {
        return kRevCutShare * car.MaxRPM();
    }
    return car.EngineRPM();
}

void EngineSoundBridge::FeedSynthesizers() {
    const CarController& car = *vehicle;
    const bool shifting = car.InChangeGear();
    const float topSpeed = TopSpeedKmh(car);
    // Both sounds follow, so that a change of view goes on at the same pitch.
    for (auto& synth : engineSounds) {
        synth->rpm = synthRpm_;
        // With releaseLoadDuringShifting set, the pedal reads as released for the whole gear
        // change, even if the engine is under load.
        synth->gasPedal = car.EngineLoad() != 0.0f && !(releaseLoadDuringShifting && shifting);
        synth->shifting = shifting;
        synth->reversing = car.CurrentGearIndex() == 0;
        // The synthesizer wants km/h whatever unit the dashboard shows.
        synth->speedKmh = car.CurrentSpeed() * kMetresPerSecondToKmh;
        synth->rpmLimit = car.MaxRPM();
        // TopSpeedKmh returns 0 when it cannot tell, and the synthesizer then keeps its previous
        // value.
        if (topSpeed > 0.0f) {
            synth->maxSpeed = topSpeed;
        }
    }
}

void EngineSoundBridge::PlayExhaustShotOnLift() {
    // The wheelie raises the ignition cut every step of the lift-off; one volley per lift.
    const bool shot = vehicle->TiroCorte;
    // exhaustShot_ holds the cut's state from the last call, so only its rising edge fires; the
    // assignment below must run whether or not a clip played.
    if (shot && !exhaustShot_ && ExhaustShotClip && OtherEffectsSource) {
        OtherEffectsSource->PlayOneShot(ExhaustShotClip);
    }
    exhaustShot_ = shot;
}

bool EngineSoundBridge::ChoosesByView() const {
    // Only the player sits in a car; every other one is heard from outside.
    return vehicleCamController && vehicle && vehicle->IsPlayerVehicle();
}

// Runs after Update, so a synthesizer that takes over has already been fed this frame's values.
void EngineSoundBridge::LateUpdate() {
    if (engineSounds.size() < 2) {
        if (currentActiveSynthesizer == kNotChosen && !engineSounds.empty()) {
            currentActiveSynthesizer = 0;
        }
        return;
    }
    engine::EngineSoundSynth* current = CurrentSynthesizer();
    // A disabled synthesizer postpones a change of view: Choose would copy the disabled state, so
    // the switch waits until the engine sounds again. The very first choice goes through
    // regardless.
    if (currentActiveSynthesizer != kNotChosen && current != nullptr && !current->enabled()) {
        return;
    }
    const bool firstPerson = ChoosesByView() && vehicleCamController->ActivePreset() != nullptr &&
                             vehicleCamController->ActivePreset()->IsFirstPerson;
    Choose(firstPerson ? 1 : 0);
}

// The index must be 0 or 1, as 1 - index names the other synthesizer. Only the current one is
// switched by StartEngine and StopEngine, so the other's enabled flag may be stale; copying it
// over on a switch corrects that.
void EngineSoundBridge::Choose(int index) {
    engine::EngineSoundSynth& chosen = *engineSounds[static_cast<size_t>(index)];
    engine::EngineSoundSynth& other = *engineSounds[static_cast<size_t>(1 - index)];
    if (index != currentActiveSynthesizer && currentActiveSynthesizer != kNotChosen) {
        // The chosen sound takes over whatever the other was doing.
        chosen.SetEnabled(other.enabled());
    }
    // Kept so every frame: a start step may have woken both.
    if (!chosen.gameObject()->activeSelf()) {
        chosen.gameObject()->SetActive(true);
    }
    if (other.gameObject()->activeSelf()) {
        other.gameObject()->SetActive(false);
    }
    currentActiveSynthesizer = index;
}

// The handlers capture this, so they must leave the car's events before the bridge goes.
void EngineSoundBridge::OnDestroy() {
    if (vehicle) {
        vehicle->BackFireAction.Remove(backFireHandle_);
        vehicle->OnStartEngineAction.Remove(startHandle_);
        vehicle->OnStopEngineAction.Remove(stopHandle_);
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace game

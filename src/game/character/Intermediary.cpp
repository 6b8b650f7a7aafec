/*
 * Binds the player's character to the cameras and the enter/exit driver, toggles it on and off a
 * vehicle, and feeds the rider's pose each frame. SetComponentes must run first, since the rest
 * works through the references it fills. VehicleInteraction flips the animator bool named by
 * WhichVehicle, then hands over to TryEnterCar or OnExitFromCar, which start the driver's glide
 * and give or take the player controller. While that bool is true for a "Bike", Update turns roll,
 * steering and front-wheel lift into animator values. The riding buttons change the same animator,
 * the vehicle's Wheelie setup and the rev-cut counters that this feed reads.
 */
#include "game/character/Intermediary.h"

#include "game/camera/CameraController.h"
#include "game/camera/CameraPreset.h"
#include "game/camera/RiderPose.h"
#include "game/character/BzRagdoll.h"
#include "game/character/Crouch.h"
#include "game/character/IKPerson.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Play.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/character/VelmoInputs.h"
#include "game/control/CarControllerInput.h"
#include "game/control/PlayerController.h"
#include "game/feedback/CarStateUI.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "engine/vcam/VirtualCamera.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void Intermediary::ReportMissing(std::string_view part) {
    // The set's emplace reports an insertion only for a new name, so a part that is looked for
    // repeatedly is logged once per mediator.
    if (reportedMissing_.emplace(part).second) {
        engine::Log::Warning("Intermediary: the scene has no {}; it is left out", part);
    }
}

// Copies references out of the Play record in dependency order: the animator comes from IKPerson,
// and the crouch button, the camera and the driver are then given that animator. Without a record
// or a character it returns before changing any binding.
void Intermediary::SetComponentes() {
    game::Play* record = Play.get();
    if (record == nullptr || !record->Player) {
        engine::Log::Error("Intermediary: no character to bind (Play is missing)");
        return;
    }
    Filho = record->Player;
    engine::GameObject& character = *Filho;
    if (engine::VirtualCamera* camera = OrvikVirtualCamera.get()) {
        camera->follow = record->PlayerRoot;
    } else {
        ReportMissing("character virtual camera");
    }
    VelmoInputs = character.GetComponent<game::VelmoInputs>();
    ThirdPersonController = character.GetComponent<game::ThirdPersonController>();
    BzRagdoll = character.GetComponent<game::BzRagdoll>();
    IKPerson = record->IKperson;
    Animator = IKPerson ? IKPerson->Box : engine::Ref<engine::Animator>();
    CharacterController = character.GetComponent<engine::CharacterController>();
    if (game::Crouch* crouch = Crouch.get()) {
        crouch->Box = Animator;
        crouch->PlayerInput = VelmoInputs;
        crouch->Erick = CharacterController;
    } else {
        ReportMissing("crouch button");
    }
    hipIKTarget = record->hipIKTarget;
    if (game::ThirdPersonCamera* camera = ThirdPersonCamera.get()) {
        camera->PlayeRoot = record->PlayerRoot;
        camera->RootFirst = record->PlayerRootFirst;
        camera->Root = record->PlayerRoot ? record->PlayerRoot->parent() : nullptr;
        camera->ThirdPersonController = ThirdPersonController;
        camera->FirstPerson = record->First;
        camera->Animator = Animator;
        // Enabled last, when the targets and the animator it works from have been assigned.
        camera->SetEnabled(true);
    } else {
        ReportMissing("character camera");
    }
    FirstPerson = record->FirstPerson;
    Head_end = record->Head_end;
    // The rider sets off with his helmet on; the helmet button takes it off.
    if (Animator) {
        Animator->SetBool("Capacete", isActiveCapacete);
    }
    if (IKPerson && IKPerson->ObjCapacete) {
        IKPerson->ObjCapacete->gameObject()->SetActive(isActiveCapacete);
    }
    // Has to follow the controller, input and animator assignments, which it copies into the
    // driver, and precede the rider pose below, which takes the InteractionVehicle it resolves.
    BindDriver(*record);
    if (game::CarStateUI* dashboard = CarStateUI.get()) {
        dashboard->LeftFoot = record->LeftFoot;
        dashboard->RightFoot = record->RightFoot;
        dashboard->Intermediary = this;
    }
    if (!CameraController) {
        ReportMissing("vehicle camera rig");
    }
    if (auto* pose = character.GetComponent<game::RiderPose>()) {
        pose->CameraController = CameraController;
        pose->CarRoot = CameraController ? CameraController->CarRoot : nullptr;
        pose->IKPerson = IKPerson;
        pose->InteractionVehicle = InteractionVehicle;
    }
}

// Without an animator this is false, so code that has checked Riding() may dereference Animator.
bool Intermediary::Riding() const {
    return Animator && Animator->GetBool(WhichVehicle);
}

void Intermediary::ChangeLayerWeightOnce(int layerIndex, float targetWeight, float duration) {
    if (!Animator) {
        engine::Log::Error("Animator não configurado!");
        return;
    }
    StartSequence(FadeLayer(layerIndex, targetWeight, duration));
}

// Interpolates linearly from the weight found at the start, one step per frame. From 0 to 1 over
// 0.5 s, the weight is 0.25 after 0.125 s. A duration of zero or less skips the loop, and with it
// the division, and sets the target directly.
engine::Sequence Intermediary::FadeLayer(int layerIndex, float targetWeight, float duration) {
    const float start = Animator ? Animator->GetLayerWeight(layerIndex) : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The character may have gone while the sequence was suspended, so the reference is tested
        // again after each wait.
        if (!Animator) {
            co_return;
        }
        const float along = engine::Mathf::Clamp01(elapsed / duration);
        Animator->SetLayerWeight(layerIndex, start + (targetWeight - start) * along);
    }
    if (Animator) {
        Animator->SetLayerWeight(layerIndex, targetWeight);
    }
}

// --- getting on and off ---

namespace {

// Roll in degrees that counts as full lean; MapValue divides by it to get -1 to 1.
constexpr float kLeanRange = 50.0f;
constexpr float kLeanRate = 4.0f;
constexpr float kHipRate = 10.0f;
constexpr float kStandUpRate = 4.0f;
// Share of the lean input left while the rider stands on the pegs.
constexpr float kStandingLerpUp = 0.5f;
constexpr float kPitchRate = 2.0f;
constexpr float kLookRate = 2.0f;
// Front lift above which a lean direction is tracked; FeedRider compares against the same value
// for the first-person look.
constexpr float kLeanDirectionMap = 0.55f;
constexpr float kStrongSteer = 0.8f;
constexpr float kSteerDeadBandSeconds = 1.0f;
// FeedRider writes this layer's weight every frame on a motorcycle, whereas the riding layer below
// is moved by timed fades.
constexpr int kLayerRiderLook = 3;
constexpr int kLayerRiding = 4;
constexpr float kLayerFadeSeconds = 0.5f;

// Closes a fraction of the remaining gap, so the approach slows near the target. With rate 4 and a
// 0.05 s frame it covers 0.2 of the gap. The clamp keeps a long frame from overshooting: rate 10
// over 0.2 s gives 2, cut to 1, which lands on the target.
void Toward(float& value, float target, float factor) {
    value += (target - value) * engine::Mathf::Clamp01(factor);
}

}  // namespace

// The record's own driver wins; the character's component is the fallback. The driver receives the
// mediator's current references, so they must be bound before this call.
void Intermediary::BindDriver(game::Play& record) {
    InteractionVehicle = record.InteractionVehicle;
    if (!InteractionVehicle && Filho) {
        InteractionVehicle = Filho->GetComponent<game::InteractionVehicle>();
    }
    if (game::InteractionVehicle* driver = InteractionVehicle.get()) {
        driver->Intermediary = this;
        driver->ThirdPersonController = ThirdPersonController;
        driver->CharacterController = CharacterController;
        driver->VelmoInputs = VelmoInputs;
        driver->PlayerInput = record.PlayerInput;
        driver->Player = Filho;
        driver->Animator = Animator;
    } else {
        ReportMissing("enter/exit driver");
    }
}

void Intermediary::ShowButtonVehicle(bool shown) {
    // The flag is kept even when the scene has no button object, because ReadEnterKey and
    // ExitOffered decide by it.
    buttonVehicleShown_ = shown;
    if (engine::GameObject* button = ButtonVehicle.get()) {
        button->SetActive(shown);
    }
}

bool Intermediary::ExitOffered() const {
    return !CarStateUI || !CarStateUI->IsInitialized() || buttonVehicleShown_;
}

// Gatekeeper of the toggle. The animator and driver are tested first because the later checks
// dereference them, and a true result lets VehicleInteraction use Animator, InteractionVehicle and
// VehicleController without testing them again.
bool Intermediary::CanToggle() {
    if (!Animator || !InteractionVehicle) {
        engine::Log::Error("Intermediary: no character to put on a vehicle");
        return false;
    }
    if (!VehicleController) {
        engine::Log::Warning("Intermediary: no vehicle is bound; the enter button does nothing");
        return false;
    }
    // A second press while the character glides on or off would turn it
    // round half way; the glide finishes first.
    if (InteractionVehicle->Gliding()) {
        return false;
    }
    const game::TriggerVehicle* trigger = InteractionVehicle->TriggerVehicle.get();
    // Rider targets are demanded for getting on only, so a rider can still get off when the
    // trigger is gone.
    if (!Animator->GetBool(WhichVehicle) && (trigger == nullptr || !trigger->HasTargets())) {
        engine::Log::Error("Intermediary: the vehicle \"{}\" lacks its {} rider targets; not entered",
                           VehicleController->gameObject()->name(),
                           game::TriggerVehicle::kRequiredTargets);
        return false;
    }
    return true;
}

void Intermediary::VehicleInteraction() {
    if (!CanToggle()) {
        return;
    }
    engine::Animator& animator = *Animator;
    animator.SetBool("?", false);
    animator.SetInteger("Interactions", 0);
    // Value 1 selects the lift of a fallen motorcycle. A throw sets ia beforehand, so being flung
    // off in a crash leaves the value at 0.
    if (VehicleController->Wheelie.InCrash && !ia) {
        animator.SetInteger("Interactions", 1);
    }
    const bool entering = !animator.GetBool(WhichVehicle);
    // From here Riding() gives the new state, before the driver or the player controller has been
    // told.
    animator.SetBool(WhichVehicle, entering);
    if (entering) {
        // Lifting a fallen motorcycle the character stands: the driver fades
        // the seated pose in once the bike is up.
        if (animator.GetInteger("Interactions") != 1) {
            FadeInRidingPose();
        }
        TryEnterCar();
    } else {
        // The bool is already false, so Update no longer calls FeedRider, which would otherwise
        // overwrite this layer's weight during the fade.
        ChangeLayerWeightOnce(kLayerRiderLook, 0.0f, kLayerFadeSeconds);
        ChangeLayerWeightOnce(kLayerRiding, 0.0f, kLayerFadeSeconds);
        if (WhichVehicle == "Bike") {
            PutOutTheBackfire();
        }
        OnExitFromCar();
    }
}

void Intermediary::PutOutTheBackfire() {
    game::TriggerVehicle* trigger =
        InteractionVehicle ? InteractionVehicle->TriggerVehicle.get() : nullptr;
    if (engine::GameObject* flame = trigger ? trigger->ActiveFlame() : nullptr) {
        flame->SetActive(false);
    }
    // Cleared here because Corte ignores a release once the character is no longer riding; a cut
    // held while getting off would otherwise stay on.
    BoolTiro = false;
    VehicleController->Tiro = false;
    VehicleController->Corte = false;
}

void Intermediary::FadeInRidingPose() {
    ChangeLayerWeightOnce(kLayerRiding, 1.0f, kLayerFadeSeconds);
}

// Relies on the checks of CanToggle, as it dereferences the vehicle, the animator and the driver
// directly. Setting the bool again changes nothing when it is reached through the toggle.
void Intermediary::TryEnterCar() {
    // The vehicle being entered, whichever it is (not only the player's own motorcycle).
    VehicleController->SetBlockControl(false);
    Animator->SetBool(WhichVehicle, true);
    if (!PlayerControllerForCar) {
        PlayerControllerForCar = game::PlayerController::GetOrCreatePlayerController();
    }
    // The press count starts afresh, so a press from the previous ride cannot pair up with the
    // first one of this ride.
    BoolTiro = false;
    Tiro = 0;
    TimeTiro = 0.0f;
    ShowButtonVehicle(false);
    InteractionVehicle->EnterVehicle();
    // A vehicle that is not a CarController gives null here and is not handed to the player
    // controller.
    auto* car = dynamic_cast<game::CarController*>(VehicleController.get());
    // A player already driving this vehicle keeps it (and its running engine).
    if (PlayerControllerForCar && car != nullptr && PlayerControllerForCar->Vehicle() != car) {
        PlayerControllerForCar->EnterInCar(car);
    }
    VehicleController->Wheelie.ButtonWheeli = false;
    VehicleController->Wheelie.Manobras = false;
    // The player's sway setting of this motorcycle, stored or seeded from its tuning.
    if (VehicleController->VehicleName == "Bike") {
        SetMolejo();
    }
    // Looked up once and then kept. FeedLeanDirection reads its steering and takes zero while it
    // is not set.
    if (!CarController && PlayerControllerForCar) {
        CarController = PlayerControllerForCar->GetComponentInChildren<game::CarControllerInput>(true);
    }
}

void Intermediary::OnExitFromCar() {
    Animator->SetBool(WhichVehicle, false);
    InteractionVehicle->ExitVehicle();
    // After a fall the player controller keeps the vehicle.
    if (!ia) {
        ReleasePlayerController();
    }
    // The fall mark is used up by this exit; left set, it would keep the next ordinary exit from
    // releasing the vehicle.
    ia = false;
}

void Intermediary::ReleasePlayerController() {
    if (!PlayerControllerForCar || PlayerControllerForCar->Vehicle() == nullptr) {
        return;
    }
    // A player the scene put on the vehicle was not entered through the
    // controller, and is let go all the same.
    if (PlayerControllerForCar->CanExitFromCar()) {
        PlayerControllerForCar->ExitFromCar();
    } else {
        PlayerControllerForCar->Uninitialize();
    }
}


// The trigger is bound first so that the toggle acts on its vehicle. The toggle may refuse without
// a return value, hence the Riding() check before the entry is completed. The character must be on
// foot, since a toggle while riding gets it off.
void Intermediary::SeatOn(game::TriggerVehicle& trigger) {
    trigger.BindTo(*this);
    VehicleInteraction();
    if (InteractionVehicle && Riding()) {
        InteractionVehicle->CompleteEntry();
    }
}

void Intermediary::RagdoolBike() {
    if (!Riding()) {
        return;
    }
    // Set before the toggle, which reads it to leave out the lift and to let the player controller
    // keep the vehicle.
    ia = true;
    // The throw does not wait for a glide: it ends whatever the driver was doing.
    if (InteractionVehicle && InteractionVehicle->Gliding()) {
        // CanToggle refuses while a glide runs, so the glide has to be ended before the toggle
        // below.
        InteractionVehicle->SeatNow();
    }
    VehicleInteraction();
    // OnExitFromCar normally clears this already; this line covers a refused toggle, which never
    // gets that far.
    ia = false;
}

void Intermediary::OfferVehicleNearby() {
    const game::TriggerVehicle* trigger =
        InteractionVehicle ? InteractionVehicle->TriggerVehicle.get() : nullptr;
    if (!Riding() && trigger != nullptr && trigger->PlayerInside()) {
        ShowButtonVehicle(true);
    }
}

// Moves the shared field i one frame towards the clamped roll and returns it, so it should be
// called once per frame. A roll of 25 degrees gives target 0.5; from 0, with a 0.05 s frame, i
// becomes 0.1. A roll of 80 counts as 50.
float Intermediary::MapValue(float inputValue) {
    const float target = engine::Mathf::Clamp(inputValue, -kLeanRange, kLeanRange) / kLeanRange;
    Toward(i, target, kLeanRate * engine::Time::deltaTime());
    return i;
}

void Intermediary::Update() {
    engine::Behaviour::Update();
    // Read before the riding test, so a motorcycle entered by key is fed in the same frame.
    ReadEnterKey();
    if (Riding() && WhichVehicle == "Bike") {
        FeedRider();
    }
}

void Intermediary::ReadEnterKey() {
    // Riding, the vehicle's own input reads the key and calls the toggle.
    if (!Animator || Riding() || !buttonVehicleShown_) {
        return;
    }
    if (engine::Input::GetButtonDown("EnterExit")) {
        VehicleInteraction();
    }
}

// Update calls this only while riding, which guarantees the animator; the vehicle is tested here.
// The order matters: MapValue refreshes i before "InputX" uses it, and FeedLeanDirection refreshes
// State before "LeftRight" follows it.
void Intermediary::FeedRider() {
    game::VehicleController* vehicle = VehicleController.get();
    if (vehicle == nullptr) {
        return;
    }
    engine::Animator& animator = *Animator;
    WheelieSetup& wheelie = vehicle->Wheelie;
    const float dt = engine::Time::deltaTime();
    const auto* car = dynamic_cast<const game::CarController*>(vehicle);
    FeedInfraction(*vehicle);
    animator.SetBool("Grounded", !vehicle->VehicleIsGrounded());
    animator.SetFloat("Distance", car != nullptr ? car->distanceToGround : 0.0f);
    wheelie.Index = animator.GetInteger("Interactions");
    if (engine::Transform* hip = hipIKTarget.get(); hip != nullptr && car != nullptr) {
        // Uses i before MapValue updates it below, so the hips follow the previous frame's lean.
        const engine::Vector3 lean(wheelie.Hips * i * car->HipsForceMultiplier, car->Hips, 0.0f);
        hip->SetLocalPosition(engine::Lerp(hip->localPosition(), lean,
                                           engine::Mathf::Clamp01(kHipRate * dt)));
    }
    // Standing up eases the factor from 1 to 0.5, which halves the lean sent to "InputX": i = 0.8
    // ends up as 0.4.
    Toward(LerpUp, vehicle->BoolUpPerson ? kStandingLerpUp : 1.0f, kStandUpRate * dt);
    const bool firstPerson = CameraController && CameraController->ActivePreset() != nullptr &&
                             CameraController->ActivePreset()->IsFirstPerson;
    // First person scales the roll by the player's sway setting before it is clamped. With
    // FirstMolejo 0.5, a roll of 40 becomes -20 and the lean target -0.4; in third person the same
    // roll gives -0.8.
    MapValue(firstPerson ? -wheelie.targetRoll * wheelie.FirstMolejo : -wheelie.targetRoll);
    animator.SetFloat("InputX", i * LerpUp);
    // With the front low, speed decides: 35 gives 0, 40 gives 0.5, and 45 or more gives 1. From a
    // Map of 0.3 the sign turns and lift decides: Map 0.5 gives -0.35 in third person and -0.2 in
    // first person.
    const float pitch = wheelie.Map < 0.3f
                            ? engine::Mathf::Clamp01((vehicle->CurrentSpeed() - 35.0f) / 10.0f)
                            : -wheelie.Map * (firstPerson ? 0.4f : 0.7f);
    // The animator parameter itself holds the smoothed value between frames, so no field is needed
    // for it.
    float inputY = animator.GetFloat("InputY");
    Toward(inputY, pitch, kPitchRate * dt);
    animator.SetFloat("InputY", inputY);
    CountRevCut(dt);
    // A lift above 0.8 turns the look on in either view; between 0.55 and 0.8 it takes first
    // person and no manoeuvre.
    const bool look = (wheelie.Map > kLeanDirectionMap && !wheelie.Manobras && firstPerson) ||
                      wheelie.Map > 0.8f;
    Toward(NewState, look ? 1.0f : 0.0f, kLookRate * dt);
    FeedLeanDirection(dt);
    animator.SetLayerWeight(kLayerRiderLook, NewState);
    float leftRight = animator.GetFloat("LeftRight");
    // State is followed gradually, so even a direction that FeedLeanDirection sets in one jump
    // reaches the animator smoothly.
    Toward(leftRight, State, kLookRate * dt);
    animator.SetFloat("LeftRight", leftRight);
}

// Picks the lean side in order of precedence: none with the front low, then the side forced by
// SetStateInt, then strong steering, then weak steering that has lasted.
void Intermediary::FeedLeanDirection(float dt) {
    WheelieSetup& wheelie = VehicleController->Wheelie;
    if (wheelie.Map <= kLeanDirectionMap) {
        Delay = 0.0f;
        // Lowering the front also cancels a forced direction, so the next wheelie starts on
        // automatic.
        StateInt = 0;
        wheelie.State = 0;
        return;
    }
    if (StateInt != 0) {
        // Any nonzero value other than 1 means the negative side.
        const float side = StateInt == 1 ? 1.0f : -1.0f;
        wheelie.State = side;
        Toward(State, side, kLookRate * dt);
        return;
    }
    const float steer = CarController ? CarController->TargetHorizontal : 0.0f;
    if (std::abs(steer) > kStrongSteer) {
        // Steering of 0.9 stores side 1 and -0.85 stores side -1, while State keeps the unrounded
        // steering.
        wheelie.State = static_cast<float>(engine::Mathf::RoundToInt(steer));
        Delay = 0.0f;
        State = steer;
        return;
    }
    Delay += engine::Time::fixedDeltaTime();
    // Until the limit is passed, State and wheelie.State keep their last values, so a brief return
    // of the bars to the middle does not drop the lean. Then steering of 0.3 rounds to side 0, and
    // 0.6 to side 1.
    if (Delay > kSteerDeadBandSeconds) {
        wheelie.State = static_cast<float>(engine::Mathf::RoundToInt(steer));
        Delay = 0.0f;
        State = steer;
    }
}

// --- the riding buttons ---

namespace {

constexpr int kReplayVariant = 999;
constexpr int kHeldFrontPose = 10;
constexpr int kSpinPose = 4;
constexpr int kNoRevCutPose = 9;
constexpr float kRevCutPairSeconds = 0.3f;
constexpr float kNoHelmetSpeed = 2.0f;
constexpr float kManoeuvreTimeIK = 10.0f;
constexpr int kLayerGestures = 1;
// The animator's glasses and visor value once their gesture is over.
constexpr int kGestureDone = 2;
constexpr float kGestureFadeSeconds = 0.2f;
// The suspension sway the player may set (factor).
constexpr float kMostSway = 3.0f;

// Applied to stored values as well as new ones, so an out-of-range entry in the store is limited
// on loading: 4.5 becomes 3, and -1 becomes 0.
float SwayAmount(float stored) {
    return engine::Mathf::Clamp(stored, 0.0f, kMostSway);
}

// The police read one reason: rev cut, wheelie or no helmet.
void SetReason(game::BzRagdoll& fall, bool revCut, bool wheelie, bool noHelmet) {
    fall.boolA = revCut;
    fall.boolB = wheelie;
    fall.boolC = noHelmet;
}

}  // namespace

// Includes the vehicle check, so callers that pass it may dereference both Animator and
// VehicleController.
bool Intermediary::RidingBike() const {
    return Riding() && WhichVehicle == "Bike" && VehicleController;
}

game::TriggerVehicle* Intermediary::CurrentTrigger() const {
    return InteractionVehicle ? InteractionVehicle->TriggerVehicle.get() : nullptr;
}

// The ridden motorcycle decides, whichever it is (not only the player's own).
void Intermediary::FeedInfraction(const game::VehicleController& vehicle) {
    const WheelieSetup& wheelie = vehicle.Wheelie;
    const bool noHelmet =
        !Animator->GetBool("Capacete") && vehicle.CurrentSpeed() > kNoHelmetSpeed;
    const bool frontUp = wheelie.Map > 0.1f;
    PM = wheelie.Index == kHeldFrontPose || vehicle.Corte || frontUp || noHelmet;
    game::BzRagdoll* fall = BzRagdoll.get();
    if (fall == nullptr) {
        return;
    }
    // One reason is reported at a time, rev cut before wheelie before helmet. A bare-headed rider
    // at speed 3 with Map 0.2 is reported for the wheelie. The reasons are not cleared when the
    // riding is lawful again, so they have to be read together with PM.
    if (vehicle.Corte) {
        SetReason(*fall, true, false, false);
    } else if (frontUp) {
        SetReason(*fall, false, true, false);
    } else if (noHelmet) {
        SetReason(*fall, false, false, true);
    }
    fall->PM = PM;
}

void Intermediary::CountRevCut(float dt) {
    if (Tiro < 1) {
        return;
    }
    TimeTiro += dt;
    // Presses further apart than this do not pair: with a second press after 0.2 s the count
    // reaches 2, but after 0.4 s it has dropped to 0 and the press counts as the first.
    if (TimeTiro > kRevCutPairSeconds) {
        Tiro = 0;
        TimeTiro = 0.0f;
    }
}

void Intermediary::SetManobras(int index) {
    if (!RidingBike()) {
        return;
    }
    engine::Animator& animator = *Animator;
    // Handled before the range check because this number is a command, not an index into the
    // manoeuvre array.
    if (index == kReplayVariant) {
        animator.SetTrigger("TwoVariations");
        return;
    }
    WheelieSetup& wheelie = VehicleController->Wheelie;
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= wheelie.Array.size()) {
        engine::Log::Error("Intermediary: the motorcycle has no manoeuvre {}", index);
        return;
    }
    const engine::Vector2 range = wheelie.Array[static_cast<size_t>(index)];
    // The held-front pose is not started when the front is already at or above the top of its
    // range.
    if (index == kHeldFrontPose && wheelie.Map >= range.y) {
        return;
    }
    const int running = animator.GetInteger("Interactions");
    // Asking again for the running manoeuvre plays a variation. The spin pose does so only when
    // the front is more than 0.1 below the top of its range: with a top of 0.9, Map 0.7 triggers
    // it and 0.85 does not.
    if ((running == index && index != kSpinPose) ||
        (index == kSpinPose && running == kSpinPose && wheelie.Map < range.y - 0.1f)) {
        animator.SetTrigger("Variations");
    }
    animator.SetInteger("Interactions", index);
    if (IKPerson) {
        IKPerson->TimeIK = kManoeuvreTimeIK;
    }
}

void Intermediary::SetStateInt(int direction) {
    const bool firstPerson = CameraController && CameraController->ActivePreset() != nullptr &&
                             CameraController->ActivePreset()->IsFirstPerson;
    // Only first person forces the lean in FeedLeanDirection; in third person the request reaches
    // just the camera rig, and StateInt keeps its earlier value.
    if (firstPerson) {
        StateInt = direction;
    }
    NewStateInt = direction;
    if (CameraController) {
        CameraController->NewStateInt = direction;
    }
}

bool Intermediary::FlameShown() const {
    game::TriggerVehicle* trigger = CurrentTrigger();
    const engine::GameObject* flame = trigger != nullptr ? trigger->ActiveFlame() : nullptr;
    return flame != nullptr && flame->activeSelf();
}

void Intermediary::ShowFlame(bool shown) {
    game::TriggerVehicle* trigger = CurrentTrigger();
    if (engine::GameObject* flame = trigger != nullptr ? trigger->ActiveFlame() : nullptr) {
        flame->SetActive(shown);
    }
    // Follows the request even when the trigger has no flame object.
    BoolTiro = shown;
}

void Intermediary::Corte(bool pressed) {
    if (!RidingBike() || VehicleController->Wheelie.Index == kNoRevCutPose) {
        return;
    }
    iA = pressed;
    VehicleController->Corte = pressed;
    game::TriggerVehicle* trigger = CurrentTrigger();
    const bool flames = trigger != nullptr && trigger->ActiveFlame() != nullptr && EnableTiro;
    if (pressed) {
        TimeTiro = 0.0f;
        // The count runs 1, 2, 0 on quick presses, so the third press in a row puts the flame out
        // instead of starting a new pair.
        Tiro = Tiro < 2 ? Tiro + 1 : 0;
        // The setting holds back lighting only; the release below puts the flame out whatever the
        // setting is.
        if (flames && ActiveVerifique) {
            ShowFlame(Tiro == 2);
        }
    } else if (flames) {
        ShowFlame(false);
    }
    // Copied last, after ShowFlame has settled BoolTiro for this press or release.
    VehicleController->Tiro = BoolTiro;
}

void Intermediary::EnableBuzina(bool pressed) {
    if (!RidingBike()) {
        return;
    }
    // The left hand leaves the bar for the horn only while it holds it.
    if (!pressed) {
        // The release does not depend on LeftArm, so the pose and the sound end even if the arm
        // reference is lost while the horn is held.
        Animator->SetBool("Buzina", false);
        StopBuzina();
        return;
    }
    if (IKPerson && IKPerson->LeftArm) {
        Animator->SetBool("Buzina", true);
        const game::TriggerVehicle* trigger = CurrentTrigger();
        if (engine::AudioSource* horn = trigger != nullptr ? trigger->Buzina.get() : nullptr) {
            horn->Play();
        }
    }
}

void Intermediary::StopBuzina() {
    const game::TriggerVehicle* trigger = CurrentTrigger();
    if (engine::AudioSource* horn = trigger != nullptr ? trigger->Buzina.get() : nullptr) {
        horn->Stop();
    }
}

void Intermediary::Reacoes(int reaction) {
    if (!Animator || Riding()) {
        return;
    }
    // Zero stops the current reaction: asking for 3 twice plays it and then cancels it, while 3
    // followed by 5 switches over.
    const int played = reaction == ActiveReacoes ? 0 : reaction;
    Animator->SetInteger("Reações", played);
    ActiveReacoes = played;
}

void Intermediary::Capacete() {
    if (!Animator) {
        return;
    }
    const auto* car = dynamic_cast<const game::CarController*>(VehicleController.get());
    if (Riding() && car != nullptr && car->CurrentGear() > 0) {
        return;
    }
    // Changes the flag and the animator; the helmet object's visibility is not touched here.
    // FeedInfraction reads the animator's bool, so the change counts as an infraction or clears it
    // from the next feed.
    isActiveCapacete = !isActiveCapacete;
    Animator->SetInteger("CapaceteInt", 1);
    Animator->SetBool("Capacete", isActiveCapacete);
    // The gesture plays over the upper body; its last event lets it go.
    ChangeLayerWeightOnce(kLayerGestures, 1.0f, kGestureFadeSeconds);
}

void Intermediary::Oculos() {
    if (!Animator || (IKPerson && IKPerson->Bone)) {
        return;
    }
    // With the helmet on, the glasses button works the visor instead.
    if (Animator->GetBool("Capacete")) {
        Viseira();
        return;
    }
    if (IKPerson && IKPerson->Juliete) {
        isActiveOculos = !isActiveOculos;
        // No glasses gesture plays yet: the toggle is over at once.
        Animator->SetInteger("Oculos", kGestureDone);
    }
}

void Intermediary::Viseira() {
    // Tested here too because the visor can be toggled directly, not just through Oculos.
    if (!Animator || (IKPerson && IKPerson->Bone)) {
        return;
    }
    isActiveViseira = !isActiveViseira;
    // No visor gesture plays yet: the toggle is over at once.
    Animator->SetInteger("Viseira", kGestureDone);
}

void Intermediary::ActiveUpPerson() {
    if (RidingBike()) {
        VehicleController->BoolUpPerson = !VehicleController->BoolUpPerson;
    }
}

// The settings are kept per motorcycle: BikeInt 2 uses "Molejo-2" and "MolejoFirst-2". The
// first-person key alone tells whether values were stored; if it is absent, the vehicle's current
// tuning is written out as the starting setting.
void Intermediary::SetMolejo() {
    game::VehicleController* vehicle = VehicleController.get();
    if (vehicle == nullptr) {
        return;
    }
    engine::PrefsStore& store = engine::Prefs::Store();
    const std::string third = fmt::format("Molejo-{}", BikeInt);
    const std::string first = fmt::format("MolejoFirst-{}", BikeInt);
    WheelieSetup& wheelie = vehicle->Wheelie;
    if (store.HasKey(first)) {
        wheelie.Molejo = SwayAmount(store.GetFloat(third, 0.0f));
        wheelie.FirstMolejo = SwayAmount(store.GetFloat(first, 0.0f));
        return;
    }
    store.SetFloat(third, wheelie.Molejo);
    store.SetFloat(first, wheelie.FirstMolejo);
}

// Updates the bound vehicle and the store together, so the setting takes effect at once and
// returns on the next entry. A request of 4.2 is applied and stored as 3. Infinite and NaN values
// are dropped, so neither reaches the store.
void Intermediary::SetMolejoValue(float value, bool firstPerson) {
    game::VehicleController* vehicle = VehicleController.get();
    if (vehicle == nullptr || !std::isfinite(value)) {
        return;
    }
    const float kept = SwayAmount(value);
    (firstPerson ? vehicle->Wheelie.FirstMolejo : vehicle->Wheelie.Molejo) = kept;
    engine::Prefs::Store().SetFloat(
        fmt::format("{}-{}", firstPerson ? "MolejoFirst" : "Molejo", BikeInt), kept);
}

}  // namespace game

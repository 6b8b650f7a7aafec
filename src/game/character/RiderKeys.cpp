/*
 * Translates key presses into calls on the mediator, which carries out the actions. Update handles
 * the helmet and glasses keys in either state, then passes on to the riding or the on-foot keys,
 * so the number keys can mean different things in each.
 */
#include "game/character/RiderKeys.h"

#include "game/camera/CameraController.h"
#include "game/character/Intermediary.h"
#include "game/vehicle/VehicleController.h"

#include "engine/input/Input.h"

namespace game {

namespace {

using engine::Input;

// Matched by position with the key arrays in the two Read methods: the third key gives manoeuvre
// 10. A key added there needs an entry here.
constexpr int kManoeuvres[] = {2, 3, 10};
constexpr int kReactions[] = {1, 2};

}  // namespace

void RiderKeys::Start() {
    engine::Behaviour::Start();
    if (!Intermediary) {
        Intermediary = FindObjectOfType<game::Intermediary>();
    }
}

void RiderKeys::Update() {
    engine::Behaviour::Update();
    game::Intermediary* mediator = Intermediary.get();
    // Without a bound animator no key is read at all.
    if (mediator == nullptr || !mediator->Animator) {
        return;
    }
    if (Input::GetKeyDown(HelmetKey)) {
        mediator->Capacete();
    }
    if (Input::GetKeyDown(GlassesKey)) {
        mediator->Oculos();
    }
    if (mediator->Riding()) {
        ReadRidingKeys(*mediator);
    } else {
        ReadOnFootKeys(*mediator);
    }
}

void RiderKeys::ReadRidingKeys(game::Intermediary& mediator) {
    // Calls only on the frames where the key changes, passing whether it is held now: true on the
    // press, false on the release.
    if (Input::GetKeyDown(HornKey) || Input::GetKeyUp(HornKey)) {
        mediator.EnableBuzina(Input::GetKey(HornKey));
    }
    if (Input::GetKeyDown(RevCutKey) || Input::GetKeyUp(RevCutKey)) {
        mediator.Corte(Input::GetKey(RevCutKey));
    }
    if (Input::GetKeyDown(VisorKey)) {
        mediator.Viseira();
    }
    if (Input::GetKeyDown(StandUpKey)) {
        mediator.ActiveUpPerson();
    }
    const engine::KeyCode keys[] = {FirstKey, SecondKey, ThirdKey};
    for (size_t index = 0; index < std::size(keys); ++index) {
        if (Input::GetKeyDown(keys[index])) {
            mediator.SetManobras(kManoeuvres[index]);
        }
    }
    // If both sway keys go down in the same frame, the increase wins.
    const float step = Input::GetKeyDown(MoreSwayKey)   ? kSwayStep
                       : Input::GetKeyDown(LessSwayKey) ? -kSwayStep
                                                        : 0.0f;
    if (step != 0.0f && mediator.VehicleController) {
        // The two views have separate sway settings, so the active preset decides which one is
        // changed. A missing controller or preset counts as third person.
        const bool firstPerson = mediator.CameraController &&
                                 mediator.CameraController->ActivePreset() != nullptr &&
                                 mediator.CameraController->ActivePreset()->IsFirstPerson;
        const WheelieSetup& wheelie = mediator.VehicleController->Wheelie;
        // The step is added to the current value: 0.5 becomes 0.6 with the increase key and 0.4
        // with the other.
        mediator.SetMolejoValue((firstPerson ? wheelie.FirstMolejo : wheelie.Molejo) + step,
                                firstPerson);
    }
}

void RiderKeys::ReadOnFootKeys(game::Intermediary& mediator) {
    const engine::KeyCode keys[] = {FirstKey, SecondKey};
    for (size_t index = 0; index < std::size(keys); ++index) {
        if (Input::GetKeyDown(keys[index])) {
            mediator.Reacoes(kReactions[index]);
        }
    }
}

}  // namespace game

/*
 * Each frame this compares the input map revision, the enter prompt and the player's car with what
 * was last shown, and touches the labels on a difference. The key texts and the prompt's shift are
 * handled before a car is needed, so they stay current on foot. The car's value passes through
 * RideReadout, whose rounding decides what counts as a change.
 */
#include "game/feedback/RideHud.h"

#include "game/feedback/ControlsTable.h"
#include "game/feedback/PlayerCar.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void RideHud::Start() {
    ShowCurrentKeys();
}

void RideHud::ShowCurrentKeys() {
    const int revision = engine::Input::System().inputMapRevision();
    if (revision == keysRevision_) {
        return;
    }
    keysRevision_ = revision;
    if (HintText) {
        HintText->text = ControlsTable::HintLine();
    }
    if (HelpKeysText) {
        HelpKeysText->text = ControlsTable::ColumnText(ControlColumn::Keyboard);
    }
}

void RideHud::Update() {
    ShowCurrentKeys();
    MakeRoomForThePrompt();
    // Without a car (on foot) the gauge goes and the labels keep what they showed last.
    const CarController* car = PlayerCar::Current();
    if (engine::GameObject* gauge = WheelieGauge.get()) {
        // The cast of a null car gives null, so the same test hides the gauge on foot and in a
        // car.
        const bool twoWheeler = dynamic_cast<const BikeController*>(car) != nullptr;
        if (gauge->activeSelf() != twoWheeler) {
            gauge->SetActive(twoWheeler);
        }
    }
    if (car == nullptr) {
        return;
    }
    const RideReadout readout = RideReadout::From(*car);
    // An empty shown_ differs from any readout, so the first car is drawn even at 0%.
    if (shown_ != readout) {
        Show(readout);
    }
}

void RideHud::MakeRoomForThePrompt() {
    engine::RectTransform* line = HintText ? HintText->rectTransform() : nullptr;
    if (line == nullptr) {
        return;
    }
    const bool prompt = EnterKeyHint && EnterKeyHint->activeInHierarchy();
    const engine::Vector2 place{prompt ? PromptShift : 0.0f, 0.0f};
    if (line->anchoredPosition() != place) {
        line->SetAnchoredPosition(place);
    }
}

void RideHud::Show(const RideReadout& readout) {
    if (MapText && (!shown_ || shown_->mapHundredths != readout.mapHundredths)) {
        MapText->text = readout.MapText();
    }
    if (MapGauge) {
        MapGauge->SetFillAmount(readout.MapFill());
    }
    // Stored last, because the label test above needs the previous readout.
    shown_ = readout;
}

}  // namespace game

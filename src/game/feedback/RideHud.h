#pragma once

#include "game/feedback/RideReadout.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The heads-up text of a ride beside the dashboard: the wheelie gauge (how
// far the wheelie is to its limit, as a percentage and a bar, shown while the
// player rides a two-wheeler) and a one-line hint of the main controls. It reads
// whichever car the player drives now and touches its labels only when what
// they show changes, so unchanged text is not laid out again.
class RideHud : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MapText;
    // A filled image: its fill amount is Map.
    engine::Ref<engine::Image> MapGauge;
    // The wheelie gauge with its label and zones: shown only on two-wheelers.
    engine::Ref<engine::GameObject> WheelieGauge;
    engine::Ref<engine::Text> HintText;
    // The help panel's keyboard column; it and the hint follow the player's bindings.
    engine::Ref<engine::Text> HelpKeysText;
    // The enter/exit key's prompt in the hint bar, shown by the mediator while
    // the key would act; the controls line moves right by `PromptShift`
    // (reference pixels) to make room for it.
    engine::Ref<engine::GameObject> EnterKeyHint;
    float PromptShift = 0.0f;

    // What the labels show; nothing before the player had a car.
    const std::optional<RideReadout>& shown() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    void Show(const RideReadout& readout);
    void MakeRoomForThePrompt();
    void ShowCurrentKeys();

    std::optional<RideReadout> shown_;
    // The input map revision the key texts were written for.
    int keysRevision_ = -1;
};

}  // namespace game

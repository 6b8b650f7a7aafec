#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <optional>

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace game {

enum class DisappearAction { OnEnter = 0, OnExit = 1 };

// A text in the world that fades out and removes itself once anything enters
// (or, set so, leaves) its trigger volume. It fades only once: a later
// entry or exit during the fade changes nothing.
class DisappearingText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text;
    // Seconds the fade lasts; a time that is not above 0 removes the text at
    // once, with a warning.
    float DisappearTime = 3.0f;
    DisappearAction Action = DisappearAction::OnEnter;
    // The fade once started; none before.
    std::optional<engine::SequenceHandle> DisappearSequence;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void StartFade(DisappearAction cause);
    engine::Sequence Fade();
    void SetAlpha(float alpha);
};

}  // namespace game

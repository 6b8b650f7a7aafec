/*
 * Both trigger callbacks pass their cause to StartFade, which starts Fade as a sequence when the
 * cause matches Action. Fade lowers the text's alpha frame by frame and then destroys the object.
 */
#include "game/feedback/DisappearingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

void DisappearingText::OnTriggerEnter(engine::Collider& /*other*/) {
    StartFade(DisappearAction::OnEnter);
}

void DisappearingText::OnTriggerExit(engine::Collider& /*other*/) {
    StartFade(DisappearAction::OnExit);
}

void DisappearingText::StartFade(DisappearAction cause) {
    // DisappearSequence is not reset once set, so its having a value is what blocks a second fade.
    if (DisappearSequence || Action != cause) {
        return;
    }
    DisappearSequence = StartSequence(Fade());
}

engine::Sequence DisappearingText::Fade() {
    const float duration = DisappearTime;
    if (!std::isfinite(duration) || duration <= 0.0f) {
        engine::Log::Warning("DisappearingText '{}': a fade of {} s cannot run; the text goes at once",
                             name(), duration);
        SetAlpha(0.0f);
    } else {
        for (float left = duration; left > 0.0f;) {
            co_await engine::NextFrame();
            left -= engine::Time::deltaTime();
            // With 3 s, 0.75 s into the fade leaves 2.25 and an alpha of 0.75. The last step can
            // fall below zero, which SetAlpha clamps.
            SetAlpha(left / duration);
        }
    }
    Destroy(gameObject());
}

void DisappearingText::SetAlpha(float alpha) {
    if (engine::Text* text = Text.get()) {
        text->color.a = engine::Mathf::Clamp01(alpha);
    }
}

}  // namespace game

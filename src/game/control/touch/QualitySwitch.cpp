/*
 * Reads the quality level from the store, checks it against the engine's levels and applies it, at
 * start and after each click. Both paths end in Apply, which reads the level back through
 * QualityIndex, so a new level must be stored before Apply runs.
 */
#include "game/control/touch/QualitySwitch.h"

#include "game/shell/PrefsKeys.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

engine::QualitySettings& Quality() {
    return engine::RenderWorld::Get().quality();
}

}  // namespace

int QualitySwitch::QualityIndex() const {
    const int current = Quality().currentLevel();
    // With nothing stored, the engine's current level is the default and passes the range check.
    const int stored = engine::Prefs::Store().GetInt(PrefsKeys::Quality, current);
    if (stored < 0 || stored >= Quality().count()) {
        engine::Log::Warning("stored quality level {} is no level (0-{}); {} is used", stored,
                             Quality().count() - 1, current);
        return current;
    }
    return stored;
}

void QualitySwitch::SetQualityIndex(int index) {
    engine::Prefs::Store().SetInt(PrefsKeys::Quality, index);
}

void QualitySwitch::Start() {
    engine::Behaviour::Start();
    if (!Button) {
        Button = GetComponent<engine::Button>();
    }
    if (engine::Button* button = Button.get()) {
        // The handler holds a Ref and tests it at each click instead of relying on a bare this.
        button->onClick.Add([self = engine::Ref<QualitySwitch>(this)] {
            if (self) {
                self->Next();
            }
        });
    }
    Apply();
}

void QualitySwitch::Next() {
    // The remainder wraps the last level to the first: with 3 levels, 2 goes to 0.
    SetQualityIndex((QualityIndex() + 1) % Quality().count());
    Apply();
}

void QualitySwitch::Apply() {
    const int level = QualityIndex();
    Quality().SetQualityLevel(level);
    if (engine::Text* text = CurrentFpsText.get()) {
        text->text = fmt::format("Quality: {}", Quality().level(level).name);
    }
}

}  // namespace game

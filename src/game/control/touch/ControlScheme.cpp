/*
 * Keeps the steering scheme in the preference store and passes each valid change on to the vehicle
 * panels, which read it back from there.
 */
#include "game/control/touch/ControlScheme.h"

#include "game/control/touch/MobileUI.h"
#include "game/shell/PrefsKeys.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"

namespace game {

int ControlScheme::Stored() {
    const int stored = engine::Prefs::Store().GetInt(PrefsKeys::SetController, kJoystick);
    if (!IsValid(stored)) {
        engine::Log::Warning("stored steering scheme {} is no scheme (0-{}); 0 is used", stored,
                             kCount - 1);
        return kJoystick;
    }
    return stored;
}

bool ControlScheme::Set(int scheme) {
    if (!IsValid(scheme)) {
        engine::Log::Warning("steering scheme {} is no scheme (0-{}); it stays {}", scheme,
                             kCount - 1, Stored());
        return false;
    }
    // Stored before the panels are told, because ApplyController takes the scheme from Stored(),
    // not from an argument.
    engine::Prefs::Store().SetInt(PrefsKeys::SetController, scheme);
    for (MobileUI* panel : engine::Object::FindObjectsOfType<MobileUI>(true)) {
        panel->ApplyController();
    }
    return true;
}

void ControlScheme::Next() {
    // Stored() gives 0 to 4, so after 4 comes 5 % 5 = 0.
    Set((Stored() + 1) % kCount);
}

}  // namespace game

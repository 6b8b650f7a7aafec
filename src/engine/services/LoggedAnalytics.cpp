/*
 * Plays an analytics SDK that is always available: the posted answer sets the ready flag, logs and
 * reports Available. Until it has run, DefaultApp returns null.
 */
#include "engine/services/LoggedAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/NextFrame.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

void LoggedAnalytics::CheckAndFixDependencies(Completion onChecked) {
    // Captures the shared flag instead of this, so the answer can still run after the service has
    // been replaced.
    NextFrameDelivery::Post([ready = ready_, onChecked = std::move(onChecked)]() {
        *ready = true;
        Log::Info("Analytics prepared (the desktop sends nothing)");
        if (onChecked) {
            onChecked(DependencyStatus::Available);
        }
    });
}

}  // namespace engine

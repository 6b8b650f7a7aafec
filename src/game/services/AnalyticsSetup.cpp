/*
 * Asks the analytics service to check its dependencies and stores the default app only when they
 * are available; any other status is logged and app stays null.
 */
#include "game/services/AnalyticsSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"

namespace game {

void AnalyticsSetup::Start() {
    engine::Ref<AnalyticsSetup> self(this);
    engine::Services::Analytics().CheckAndFixDependencies([self](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all analytics dependencies: {}",
                               engine::DependencyStatusName(status));
            return;
        }
        // The component may be gone by the time the answer arrives.
        if (self) {
            self->app = engine::Services::Analytics().DefaultApp();
        }
    });
}

}  // namespace game

/*
 * Answers both update calls with failure after logging them: the check passes false with a default
 * AppUpdateInfo, which says no update is available, and the start passes false since nothing was
 * installed. Both answers go through NextFrameDelivery.
 */
#include "engine/services/LoggedUpdate.h"

#include "engine/core/Log.h"
#include "engine/services/NextFrame.h"

namespace engine {

void LoggedUpdate::RequestAppUpdateInfo(InfoCompletion onAnswered) {
    Log::Info("Update check requested (the desktop game is updated with its package)");
    NextFrameDelivery::Post([onAnswered = std::move(onAnswered)]() {
        if (onAnswered) {
            onAnswered(false, AppUpdateInfo{});
        }
    });
}

void LoggedUpdate::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&,
                               UpdateCompletion onFinished) {
    Log::Info("Immediate update requested; nothing to install on the desktop");
    NextFrameDelivery::Post([onFinished = std::move(onFinished)]() {
        if (onFinished) {
            onFinished(false);
        }
    });
}

}  // namespace engine

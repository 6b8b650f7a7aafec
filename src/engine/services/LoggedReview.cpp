/*
 * Plays a store review without a store: both steps log at once and then answer NoError through
 * NextFrameDelivery. The request hands out a ReviewInfo marked valid and the launch ignores the
 * one it is given, so the caller's success path runs to its end.
 */
#include "engine/services/LoggedReview.h"

#include "engine/core/Log.h"
#include "engine/services/NextFrame.h"

namespace engine {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::Unknown:
            // Leaves the switch, so the return below also serves a value outside the enum.
            break;
    }
    return "Unknown";
}

void LoggedReview::RequestReviewFlow(RequestCompletion onRequested) {
    Log::Info("Review flow requested (the desktop has no store prompt)");
    NextFrameDelivery::Post([onRequested = std::move(onRequested)]() {
        if (onRequested) {
            onRequested(ReviewErrorCode::NoError, ReviewInfo{true});
        }
    });
}

void LoggedReview::LaunchReviewFlow(const ReviewInfo&, LaunchCompletion onLaunched) {
    Log::Info("Review prompt would be shown now");
    NextFrameDelivery::Post([onLaunched = std::move(onLaunched)]() {
        if (onLaunched) {
            onLaunched(ReviewErrorCode::NoError);
        }
    });
}

}  // namespace engine

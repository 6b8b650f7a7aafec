/*
 * Start works out the launch number from the stored count, writes it back while it is within the
 * limit, and then fires the store requests. Both requests answer through callbacks, so Start
 * returns without waiting for them, and a failed one does not affect the launch count.
 */
#include "game/services/Doideira.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"

#include <algorithm>

namespace game {

void Doideira::Start() {
    engine::PrefsStore& store = engine::Prefs::Store();
    // A count damaged below zero or above the limit is taken as its nearest sane value.
    const int stored = std::clamp(store.GetInt(kLaunchesKey, 0), 0, kStoredLaunchesLimit);
    const int launches = stored + 1;
    launchCount = launches;
    // With 9 stored, launch 10 is written and asks for a review. With 10 stored, launches becomes
    // 11, which is not written, so the next start computes 11 again.
    if (launches <= kStoredLaunchesLimit) {
        store.SetInt(kLaunchesKey, launches);
    }
    engine::Log::Info("The app has been launched {} times", launches);
    if (launches == 3 || launches == 10) {
        RequestReview();
        engine::Log::Info("ReviewRequestSent");
    }
    RequestUpdate();
}

void Doideira::RequestReview() {
    engine::Ref<Doideira> self(this);
    engine::Services::Review().RequestReviewFlow([self](engine::ReviewErrorCode error,
                                                        engine::ReviewInfo info) {
        if (error != engine::ReviewErrorCode::NoError) {
            engine::Log::Error("Error requesting review flow: {}",
                               engine::ReviewErrorCodeName(error));
            return;
        }
        if (self) {
            self->playReviewInfo = info;
        }
        // Launching uses the info passed to the callback, so it goes ahead even if the component
        // is gone; only the member copy needs self.
        engine::Services::Review().LaunchReviewFlow(info, [self](engine::ReviewErrorCode launched) {
            if (self) {
                self->playReviewInfo = {};
            }
            if (launched != engine::ReviewErrorCode::NoError) {
                engine::Log::Error("Error launching review flow: {}",
                                   engine::ReviewErrorCodeName(launched));
            }
        });
    });
}

void Doideira::RequestUpdate() {
    engine::Services::Update().RequestAppUpdateInfo([](bool succeeded, engine::AppUpdateInfo info) {
        // Without update info there is nothing to start, and the next launch asks again.
        if (!succeeded) {
            return;
        }
        engine::Services::Update().StartUpdate(
            info, engine::AppUpdateOptions{.immediate = true, .allowAssetPackDeletion = false},
            [](bool) {});
    });
}

}  // namespace game

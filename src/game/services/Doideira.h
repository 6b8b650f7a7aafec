#pragma once

#include "game/shell/PrefsKeys.h"

#include "engine/core/Behaviour.h"
#include "engine/services/ReviewService.h"

namespace game {

// Counts the launches, asks the store for an in-app review on the 3rd and the 10th, and asks
// for an immediate update at every start. The stored count stops at 10, so every later launch
// counts as the 11th and is never asked for a review again.
class Doideira : public engine::Behaviour {
public:
    static constexpr const char* kLaunchesKey = PrefsKeys::TimesLaunched;
    static constexpr int kStoredLaunchesLimit = 10;

    int launchCount = 0;
    engine::ReviewInfo playReviewInfo;

    void Start() override;

private:
    void RequestReview();
    void RequestUpdate();
};

}  // namespace game

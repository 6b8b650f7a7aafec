/*
 * Takes one advert from showing to closing: Show opens the panel, which calls back CountdownOver
 * and Closed, and these pass the reward and the closing on to the callbacks.
 */
#include "engine/services/HouseAdvert.h"

#include "engine/services/HouseAdPanel.h"
#include "engine/services/HouseAds.h"

namespace engine {

namespace {

bool IsRewarded(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
}

}  // namespace

std::string HouseAdvert::ResponseInfo() const {
    return "house advert for " + adUnitId_;
}

void HouseAdvert::Show(std::function<void(const AdReward&)> onReward) {
    if (!CanShowAd()) {
        if (OnAdFullScreenContentFailed) {
            OnAdFullScreenContentFailed("the advert was shown already");
        }
        return;
    }
    // Set before the panel opens, so CanShowAd is already false when the opened callback runs.
    shown_ = true;
    onReward_ = std::move(onReward);
    // The panel gets shared ownership, so the advert lives on if its caller drops it meanwhile.
    HouseAdPanel::Open(shared_from_this(), HouseAds::kCountdownSeconds);
    if (OnAdFullScreenContentOpened) {
        OnAdFullScreenContentOpened();
    }
}

void HouseAdvert::CountdownOver() {
    // Other kinds run the same countdown but grant nothing.
    if (rewarded_ || !IsRewarded(kind_)) {
        return;
    }
    rewarded_ = true;
    if (onReward_) {
        onReward_(AdReward{"coins", 1.0});
    }
}

void HouseAdvert::Closed() {
    if (OnAdFullScreenContentClosed) {
        OnAdFullScreenContentClosed();
    }
}

}  // namespace engine

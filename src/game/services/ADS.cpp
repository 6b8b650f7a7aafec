/*
 * Keeps three advert slots, each going through the same cycle: drop the old advert, request a new
 * one, store it when it arrives, and request again once it has closed or failed to show. Watch
 * attaches the handlers that drive this cycle. Two pieces of state are shared across calls:
 * pendingReward_, which carries a caller's reward from ShowRewardedAd to the close handler, and
 * OnOpenApp, which is cleared around a showing advert. Service callbacks hold a Ref to the
 * component and test it before use, since an answer can arrive after the component is gone.
 */
#include "game/services/ADS.h"

#include "game/services/LoadADS.h"
#include "game/shell/Save.h"

#include "engine/core/Log.h"
#include "engine/services/AdsService.h"
#include "engine/services/Services.h"

namespace game {

void ADS::Awake() {
    engine::Behaviour::Awake();
    Save = GetComponent<game::Save>();
}

bool ADS::Disabled() const {
    return Save && Save->Brenvik;
}

void ADS::Start() {
    engine::Behaviour::Start();
    if (Disabled()) {
        return;
    }
    engine::Ref<ADS> self(this);
    // The first loads wait for the initialization callback; from then on each slot refills itself
    // from its own close and failure handlers.
    engine::Services::Ads().Initialize([self] {
        if (self) {
            self->LoadRewardedAd();
            self->LoadInterstitialAd();
            self->LoadRewardedInterstitialAd();
        }
    });
}

// Sets all three full-screen handlers on a newly loaded advert. Exactly which follow-up runs is
// left to the caller: closed after a normal showing, failed after the error has been logged.
void ADS::Watch(engine::Advert& advert, std::function<void()> closed,
                std::function<void()> failed) {
    engine::Ref<ADS> self(this);
    advert.OnAdFullScreenContentOpened = [self] {
        if (self) {
            self->OnOpenApp = false;
        }
    };
    advert.OnAdFullScreenContentClosed = std::move(closed);
    advert.OnAdFullScreenContentFailed = [failed = std::move(failed)](const std::string& error) {
        engine::Log::Error("The advert could not be shown: {}", error);
        failed();
    };
}

bool ADS::CanShowRewardedAd() const {
    return !Disabled() && _rewardedAd && _rewardedAd->CanShowAd();
}

void ADS::LoadRewardedAd() {
    if (Disabled()) {
        return;
    }
    // A usable advert is kept rather than replaced. The waiting panel is told at once, because no
    // load callback will come to do it.
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        if (loadADS) {
            loadADS->Load = true;
        }
        return;
    }
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    engine::Ref<ADS> self(this);
    engine::Services::Ads().Load(
        engine::AdKind::Rewarded, AwardedId, "",
        [self](std::shared_ptr<engine::Advert> advert, const std::string& error) {
            if (!self) {
                return;
            }
            // The slot was emptied before the request, so it stays empty here and no retry is
            // scheduled. A later LoadRewardedAd call, such as one from LoadADS::ExecuteAttempt,
            // has to try again.
            if (!advert) {
                engine::Log::Error("Rewarded ad failed to load an ad with error : {}", error);
                return;
            }
            engine::Log::Info("Rewarded ad loaded with response : {}", advert->ResponseInfo());
            self->_rewardedAd = advert;
            self->Watch(
                *advert,
                [self] {
                    if (self) {
                        // The reward moves into its own sequence, so the reload below and a later
                        // request cannot replace it during the delay.
                        self->StartSequence(self->Reward(std::move(self->pendingReward_)));
                        self->StartSequence(self->Rearm());
                        self->LoadRewardedAd();
                    }
                },
                [self] {
                    if (self) {
                        // An advert that failed to show pays nothing, so the stored reward is
                        // dropped before the next one is loaded.
                        self->pendingReward_ = nullptr;
                        self->StartSequence(self->Rearm());
                        self->LoadRewardedAd();
                    }
                });
            if (advert->CanShowAd() && self->loadADS) {
                self->loadADS->Load = true;
            }
        });
}

bool ADS::ShowRewardedAd(std::function<void()> reward) {
    // On this path the reward is neither stored nor run, so the caller learns of it only through
    // the false result.
    if (!CanShowRewardedAd()) {
        return false;
    }
    OnOpenApp = false;
    // Stored before Show, because the close handler is what reads it. The callback given to Show
    // only logs, so payment does not depend on it.
    pendingReward_ = std::move(reward);
    _rewardedAd->Show([](const engine::AdReward& paid) {
        engine::Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", paid.type,
                          paid.amount);
    });
    return true;
}

engine::Sequence ADS::Reward(std::function<void()> reward) {
    co_await engine::Seconds(kRewardDelay);
    if (reward) {
        reward();
    }
}

// App-open adverts are allowed again only 1.5 s after the advert closes or fails, well after the
// 0.1 s reward delay.
engine::Sequence ADS::Rearm() {
    co_await engine::Seconds(kRearmDelay);
    OnOpenApp = true;
}

void ADS::LoadInterstitialAd() {
    if (Disabled()) {
        return;
    }
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    engine::Log::Info("Loading the interstitial ad.");
    engine::Ref<ADS> self(this);
    engine::Services::Ads().Load(
        engine::AdKind::Interstitial, _adUnitId, "",
        [self](std::shared_ptr<engine::Advert> advert, const std::string& error) {
            if (!self) {
                return;
            }
            if (!advert) {
                engine::Log::Error("interstitial ad failed to load an ad with error : {}", error);
                return;
            }
            engine::Log::Info("Interstitial ad loaded with response : {}", advert->ResponseInfo());
            self->_interstitialAd = advert;
            // Closing and failing to show need the same follow-up here, as there is no reward to
            // pay or drop.
            const auto next = [self] {
                if (self) {
                    self->StartSequence(self->Rearm());
                    self->LoadInterstitialAd();
                }
            };
            self->Watch(*advert, next, next);
        });
}

void ADS::ShowInterstitialAd() {
    if (Disabled()) {
        return;
    }
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        engine::Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    engine::Log::Info("Showing interstitial ad.");
    // Cleared before Show, ahead of the opened handler that clears it again, so there is no gap
    // while the advert is coming up.
    OnOpenApp = false;
    _interstitialAd->Show(nullptr);
}

void ADS::LoadRewardedInterstitialAd() {
    if (Disabled()) {
        return;
    }
    if (_rewardedInterstitialAd) {
        _rewardedInterstitialAd->Destroy();
        _rewardedInterstitialAd.reset();
    }
    engine::Log::Info("Loading the rewarded interstitial ad.");
    engine::Ref<ADS> self(this);
    engine::Services::Ads().Load(
        engine::AdKind::RewardedInterstitial, _adUnitId_InterticialPremiado, Keyword,
        [self](std::shared_ptr<engine::Advert> advert, const std::string& error) {
            if (!self) {
                return;
            }
            if (!advert) {
                engine::Log::Error("rewarded interstitial ad failed to load an ad with error : {}",
                                   error);
                return;
            }
            engine::Log::Info("Rewarded interstitial ad loaded with response : {}",
                              advert->ResponseInfo());
            self->_rewardedInterstitialAd = advert;
            // No re-arm here: the app-open permission keeps what it was.
            const auto next = [self] {
                if (self) {
                    self->LoadRewardedInterstitialAd();
                }
            };
            self->Watch(*advert, next, next);
        });
}

void ADS::ShowRewardedInterstitialAd() {
    // Unlike ShowInterstitialAd, an advert that is not ready is passed over without a log line.
    if (Disabled() || !_rewardedInterstitialAd || !_rewardedInterstitialAd->CanShowAd()) {
        return;
    }
    _rewardedInterstitialAd->Show([](const engine::AdReward& paid) {
        engine::Log::Info("Rewarded interstitial ad rewarded the user. Type: {}, amount: {}.",
                          paid.type, paid.amount);
    });
}

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Advert;
struct AdReward;
}  // namespace engine

namespace game {

class LoadADS;
class MenuRovanta;
class Save;

// The adverts of the run, on the progress object: it loads a rewarded, an interstitial and a
// rewarded interstitial advert once the network is ready and keeps one of each loaded. A
// rewarded advert pays the request that showed it, 0.1 s after it closes, whether or not it was
// watched to the end; a request whose screen is gone by then gets nothing. With the developer
// flag the network is never started and no advert shows.
class ADS : public engine::Behaviour {
public:
    static constexpr float kRewardDelay = 0.1f;
    static constexpr float kRearmDelay = 1.5f;

    engine::Ref<game::Save> Save;
    engine::Ref<game::MenuRovanta> MenuRovanta;
    engine::Ref<game::LoadADS> loadADS;
    std::string AwardedId = "house-rewarded";
    std::string _adUnitId = "house-interstitial";
    std::string _adUnitId_InterticialPremiado = "house-rewarded-interstitial";
    std::string Keyword = "motorcycles";
    // An app-open advert may show (cleared while another advert is up).
    bool OnOpenApp = false;

    void Awake() override;
    void Start() override;

    bool CanShowRewardedAd() const;
    void LoadRewardedAd();
    // Shows the rewarded advert; `reward` runs once it has closed. False (nothing happens)
    // when no advert can be shown.
    bool ShowRewardedAd(std::function<void()> reward);
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

private:
    bool Disabled() const;
    void Watch(engine::Advert& advert, std::function<void()> closed, std::function<void()> failed);
    engine::Sequence Reward(std::function<void()> reward);
    engine::Sequence Rearm();

    std::shared_ptr<engine::Advert> _rewardedAd;
    std::shared_ptr<engine::Advert> _interstitialAd;
    std::shared_ptr<engine::Advert> _rewardedInterstitialAd;
    std::function<void()> pendingReward_;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial, RewardedInterstitial, AppOpen };

// What a rewarded advert pays out, as the network reports it.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// One loaded advert. Its full-screen events are called on the main thread in the order a real
// advert network calls them: opened, then (when the player watched long enough) the reward,
// then closed; or failed-to-open alone.
class Advert {
public:
    virtual ~Advert() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

    virtual AdKind kind() const = 0;
    virtual bool CanShowAd() const = 0;
    // `onReward` is called for the rewarded kinds only.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;
};

// The advert network. Loads answer on a later frame with an advert or an error text.
class AdsService {
public:
    using Loaded = std::function<void(std::shared_ptr<Advert> advert, const std::string& error)>;

    virtual ~AdsService() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void Load(AdKind kind, const std::string& adUnitId, const std::string& keyword,
                      Loaded onLoaded) = 0;
};

}  // namespace engine

#pragma once

#include "engine/services/AdsService.h"

#include <memory>

namespace engine {

class HouseAdPanel;

// One house advert: shown once, it puts the full-screen panel up and reports its events.
class HouseAdvert : public Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}

    AdKind kind() const override { return kind_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void(const AdReward&)> onReward) override;
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override;

    // Called by the panel.
    void CountdownOver();
    void Closed();

private:
    AdKind kind_;
    std::string adUnitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool rewarded_ = false;
    std::function<void(const AdReward&)> onReward_;
};

}  // namespace engine

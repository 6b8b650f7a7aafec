#pragma once

#include "engine/services/AdsService.h"

namespace engine {

// The desktop's advert network: the game's own house advert, a full-screen panel with a
// countdown and a close button. The reward comes once the countdown has run out; closing it
// earlier gives none. Without fill (--ads none) every load fails with "no fill".
class HouseAds : public AdsService {
public:
    static constexpr float kCountdownSeconds = 5.0f;
    static constexpr const char* kNoFill = "no fill";

    explicit HouseAds(bool fill) : fill_(fill) {}

    void Initialize(std::function<void()> onComplete) override;
    void Load(AdKind kind, const std::string& adUnitId, const std::string& keyword,
              Loaded onLoaded) override;
    bool fills() const { return fill_; }

private:
    bool fill_;
};

}  // namespace engine

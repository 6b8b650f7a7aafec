/*
 * Supplies adverts the way an ad network would: initialization and loads answer through
 * NextFrameDelivery, a load with either a new HouseAdvert or, without fill, null and an error
 * text.
 */
#include "engine/services/HouseAds.h"

#include "engine/core/Log.h"
#include "engine/services/HouseAdvert.h"
#include "engine/services/NextFrame.h"

namespace engine {

void HouseAds::Initialize(std::function<void()> onComplete) {
    Log::Info("House adverts ready ({})", fill_ ? "our own advert" : "none available");
    NextFrameDelivery::Post(std::move(onComplete));
}

void HouseAds::Load(AdKind kind, const std::string& adUnitId, const std::string&, Loaded onLoaded) {
    if (!fill_) {
        NextFrameDelivery::Post([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, kNoFill); });
        return;
    }
    // Shared from the start, because HouseAdvert::Show calls shared_from_this, which throws on an
    // unshared object.
    auto advert = std::make_shared<HouseAdvert>(kind, adUnitId);
    NextFrameDelivery::Post([onLoaded = std::move(onLoaded), advert] { onLoaded(advert, ""); });
}

}  // namespace engine

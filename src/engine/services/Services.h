#pragma once

#include "engine/services/AdsService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/BrowserService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/NetworkService.h"
#include "engine/services/ReviewService.h"
#include "engine/services/UpdateService.h"
#include "engine/services/VibrationService.h"

#include <memory>

namespace engine {

// The outside services the game talks to, one of each for the process. They start as the
// desktop's implementations; a port (or a test) replaces any of them.
class Services {
public:
    static ConsentService& Consent();
    static ReviewService& Review();
    static UpdateService& Update();
    static AnalyticsService& Analytics();
    static NetworkService& Network();
    static BrowserService& Browser();
    static VibrationService& Vibration();
    static AdsService& Ads();

    static void SetConsent(std::unique_ptr<ConsentService> service);
    static void SetReview(std::unique_ptr<ReviewService> service);
    static void SetUpdate(std::unique_ptr<UpdateService> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetNetwork(std::unique_ptr<NetworkService> service);
    static void SetBrowser(std::unique_ptr<BrowserService> service);
    static void SetVibration(std::unique_ptr<VibrationService> service);
    static void SetAds(std::unique_ptr<AdsService> service);

    // Every service back to the desktop's; `offline` makes the network unreachable and
    // `adverts` false leaves the house adverts without fill.
    static void UseDesktop(bool offline = false, bool adverts = true);
};

}  // namespace engine

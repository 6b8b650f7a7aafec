/*
 * Keeps one slot per outside service in a process-wide registry. The getters fill an empty slot
 * with the desktop's implementation on first use, the setters replace what a slot holds, and
 * UseDesktop empties them all. A returned reference is good only while its slot keeps that object,
 * so fetch the service again after a replacement.
 */
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/services/DesktopConsent.h"
#include "engine/services/DesktopNetwork.h"
#include "engine/services/GamepadVibration.h"
#include "engine/services/HouseAds.h"
#include "engine/services/LoggedAnalytics.h"
#include "engine/services/LoggedReview.h"
#include "engine/services/LoggedUpdate.h"
#include "engine/services/SdlBrowser.h"

namespace engine {
namespace {

// Each slot owns its service; null means that none is installed or made yet.
struct Registry {
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<UpdateService> update;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<NetworkService> network;
    std::unique_ptr<BrowserService> browser;
    std::unique_ptr<VibrationService> vibration;
    std::unique_ptr<AdsService> ads;
};

// A function-local static is built on the first call, so the registry is ready even when another
// file's static initialization asks for a service.
Registry& Installed() {
    static Registry registry;
    return registry;
}

// The installed service, or the desktop's made on first use.
template <typename Service, typename Desktop, typename... Args>
Service& Resolve(std::unique_ptr<Service>& slot, Args... args) {
    // A slot set to null through a setter counts as empty too, so the next request makes the
    // desktop's service again.
    if (!slot) {
        slot = std::make_unique<Desktop>(args...);
    }
    return *slot;
}

}  // namespace

ConsentService& Services::Consent() {
    return Resolve<ConsentService, DesktopConsent>(Installed().consent);
}
ReviewService& Services::Review() {
    return Resolve<ReviewService, LoggedReview>(Installed().review);
}
UpdateService& Services::Update() {
    return Resolve<UpdateService, LoggedUpdate>(Installed().update);
}
AnalyticsService& Services::Analytics() {
    return Resolve<AnalyticsService, LoggedAnalytics>(Installed().analytics);
}
NetworkService& Services::Network() {
    // The false is DesktopNetwork's `offline`: unless told otherwise, the network is reachable.
    return Resolve<NetworkService, DesktopNetwork>(Installed().network, false);
}
BrowserService& Services::Browser() {
    return Resolve<BrowserService, SdlBrowser>(Installed().browser);
}
VibrationService& Services::Vibration() {
    return Resolve<VibrationService, GamepadVibration>(Installed().vibration);
}
AdsService& Services::Ads() {
    // The true is HouseAds' `fill`, so loads succeed by default.
    return Resolve<AdsService, HouseAds>(Installed().ads, true);
}

// As with the other setters, the previous service is destroyed here, and references to it taken
// earlier are no longer valid.
void Services::SetConsent(std::unique_ptr<ConsentService> service) {
    Installed().consent = std::move(service);
}
void Services::SetReview(std::unique_ptr<ReviewService> service) {
    Installed().review = std::move(service);
}
void Services::SetUpdate(std::unique_ptr<UpdateService> service) {
    Installed().update = std::move(service);
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    Installed().analytics = std::move(service);
}
void Services::SetNetwork(std::unique_ptr<NetworkService> service) {
    Installed().network = std::move(service);
}
void Services::SetBrowser(std::unique_ptr<BrowserService> service) {
    Installed().browser = std::move(service);
}
void Services::SetVibration(std::unique_ptr<VibrationService> service) {
    Installed().vibration = std::move(service);
}
void Services::SetAds(std::unique_ptr<AdsService> service) {
    Installed().ads = std::move(service);
}

void Services::UseDesktop(bool offline, bool adverts) {
    // Destroys every installed service, those set by a port or a test included; the slots left
    // empty are filled again on demand.
    Installed() = Registry{};
    // Network and adverts are made right away, because the getters would create them with fixed
    // defaults and lose these options.
    Installed().network = std::make_unique<DesktopNetwork>(offline);
    Installed().ads = std::make_unique<HouseAds>(adverts);
    if (offline) {
        Log::Info("The network counts as unreachable in this run");
    }
}

}  // namespace engine

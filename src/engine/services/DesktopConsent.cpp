/*
 * Answers both consent requests with success through NextFrameDelivery, with no form in between.
 * The status turns from Unknown to NotRequired when the posted answer runs, so a caller has to
 * wait for its callback before reading it.
 */
#include "engine/services/DesktopConsent.h"

#include "engine/services/NextFrame.h"

namespace engine {

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

void DesktopConsent::RequestConsentInfoUpdate(const ConsentRequestParameters&,
                                              Completion onUpdated) {
    NextFrameDelivery::Post([status = status_, onUpdated = std::move(onUpdated)]() {
        *status = ConsentStatus::NotRequired;
        // The status is written first, so a callback that reads consentStatus() already sees
        // NotRequired.
        if (onUpdated) {
            onUpdated(std::nullopt);
        }
    });
}

void DesktopConsent::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    NextFrameDelivery::Post([onDismissed = std::move(onDismissed)]() {
        if (onDismissed) {
            onDismissed(std::nullopt);
        }
    });
}

}  // namespace engine

#pragma once

#include "engine/services/ConsentService.h"

#include <memory>

namespace engine {

// The desktop has no consent SDK and shows no form: consent is not required, and that answer
// comes on the next frame, as an SDK's would.
class DesktopConsent : public ConsentService {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  Completion onUpdated) override;
    ConsentStatus consentStatus() const override { return *status_; }
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;

private:
    // Shared with answers still on their way, so a replaced service leaves them nothing dangling.
    std::shared_ptr<ConsentStatus> status_ =
        std::make_shared<ConsentStatus>(ConsentStatus::Unknown);
};

}  // namespace engine

/*
 * Replays one consent answer, fixed at construction, to code that asks for consent. Callbacks are
 * posted through NextFrameDelivery instead of being run inside the request, so the caller has to
 * cope with waiting. The update settles the status or reports an error, and the form step then
 * does the same. Two public fields record what the caller asked for.
 */
#pragma once

#include "engine/services/ConsentService.h"
#include "engine/services/NextFrame.h"

#include <memory>

namespace services_tests {

// A consent service whose answers a test chooses: the form is required, the update fails, or
// it never answers at all.
class ScriptedConsent : public engine::ConsentService {
public:
    enum class Answer { NotRequired, Required, UpdateFails, FormFails, Never };

    explicit ScriptedConsent(Answer answer) : answer_(answer) {}

    void RequestConsentInfoUpdate(const engine::ConsentRequestParameters& parameters,
                                  Completion onUpdated) override {
        underAgeTag = parameters.tagForUnderAgeOfConsent;
        if (answer_ == Answer::Never) {
            return;
        }
        // The posted lambda keeps a raw this, so the service must outlive the delivery.
        engine::NextFrameDelivery::Post([this, onUpdated]() {
            if (answer_ == Answer::UpdateFails) {
                onUpdated("no network");
                return;
            }
            status_ = answer_ == Answer::NotRequired ? engine::ConsentStatus::NotRequired
                                                     : engine::ConsentStatus::Required;
            onUpdated(std::nullopt);
        });
    }

    engine::ConsentStatus consentStatus() const override { return status_; }

    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override {
        ++formsShown;
        engine::NextFrameDelivery::Post([this, onDismissed]() {
            if (answer_ == Answer::FormFails) {
                onDismissed("form unavailable");
                return;
            }
            status_ = engine::ConsentStatus::Obtained;
            onDismissed(std::nullopt);
        });
    }

    int formsShown = 0;
    // Starts true, so a test that reads false knows the request arrived and carried false.
    bool underAgeTag = true;

private:
    Answer answer_;
    engine::ConsentStatus status_ = engine::ConsentStatus::Unknown;
};

}  // namespace services_tests

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

std::string_view ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// The privacy-consent SDK: whether a consent form must be shown, and showing it. Both answers
// arrive later, on the main thread, with an error message or none.
class ConsentService {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          Completion onUpdated) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
};

}  // namespace engine

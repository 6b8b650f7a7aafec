#pragma once

#include "engine/services/AnalyticsService.h"

#include <memory>

namespace engine {

// The desktop's analytics: prepared and logged, sending nothing anywhere.
class LoggedAnalytics : public AnalyticsService {
public:
    void CheckAndFixDependencies(Completion onChecked) override;
    const void* DefaultApp() const override { return *ready_ ? this : nullptr; }

private:
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(false);
};

}  // namespace engine

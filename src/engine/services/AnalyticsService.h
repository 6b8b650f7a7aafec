#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

std::string_view DependencyStatusName(DependencyStatus status);

// The analytics SDK: it checks (and fixes) what it depends on, answers on the main thread, and
// then offers its default application.
class AnalyticsService {
public:
    using Completion = std::function<void(DependencyStatus status)>;

    virtual ~AnalyticsService() = default;
    virtual void CheckAndFixDependencies(Completion onChecked) = 0;
    // Null until a check answered Available.
    virtual const void* DefaultApp() const = 0;
};

}  // namespace engine

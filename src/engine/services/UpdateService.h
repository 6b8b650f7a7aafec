#pragma once

#include <functional>

namespace engine {

struct AppUpdateInfo {
    bool updateAvailable = false;
};

struct AppUpdateOptions {
    bool immediate = true;
    bool allowAssetPackDeletion = false;
};

// The store's in-app update: ask whether an update exists, then start it; both answer later
// with whether they succeeded.
class UpdateService {
public:
    using InfoCompletion = std::function<void(bool succeeded, AppUpdateInfo info)>;
    using UpdateCompletion = std::function<void(bool succeeded)>;

    virtual ~UpdateService() = default;
    virtual void RequestAppUpdateInfo(InfoCompletion onAnswered) = 0;
    virtual void StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options,
                             UpdateCompletion onFinished) = 0;
};

}  // namespace engine

#pragma once

#include "engine/services/UpdateService.h"

namespace engine {

// The desktop's stand-in for the store update: the game is updated with its package, so the
// check logs and answers that it found nothing to do.
class LoggedUpdate : public UpdateService {
public:
    void RequestAppUpdateInfo(InfoCompletion onAnswered) override;
    void StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options,
                     UpdateCompletion onFinished) override;
};

}  // namespace engine

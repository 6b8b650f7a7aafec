#pragma once

#include "engine/services/NetworkService.h"

namespace engine {

// A desktop counts as connected; --offline makes it unreachable, to play the paths a phone
// without a connection takes.
class DesktopNetwork : public NetworkService {
public:
    explicit DesktopNetwork(bool offline) : offline_(offline) {}
    bool IsReachable() const override { return !offline_; }

private:
    bool offline_;
};

}  // namespace engine

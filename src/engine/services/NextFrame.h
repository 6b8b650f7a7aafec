#pragma once

#include <functional>

namespace engine {

// Delivers a service's answer at the start of the next frame, as an SDK answers a request
// asynchronously on the main thread. Without a running world the answer comes at once.
class NextFrameDelivery {
public:
    static void Post(std::function<void()> answer);
};

}  // namespace engine

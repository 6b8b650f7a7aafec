/*
 * Defers a callback by adding a handler to the runtime's pollInput event that removes itself when
 * it fires.
 */
#include "engine/services/NextFrame.h"

#include "engine/core/Runtime.h"

#include <memory>

namespace engine {

void NextFrameDelivery::Post(std::function<void()> answer) {
    if (!answer) {
        return;
    }
    if (!Runtime::Exists()) {
        answer();
        return;
    }
    Event<>& nextFrame = Runtime::Current().pollInput;
    // Shared because the lambda is built before Add returns the handle it needs; the assignment
    // fills it in afterwards.
    auto handle = std::make_shared<EventHandle>();
    *handle = nextFrame.Add([&nextFrame, handle, answer = std::move(answer)]() {
        nextFrame.Remove(*handle);
        answer();
    });
}

}  // namespace engine

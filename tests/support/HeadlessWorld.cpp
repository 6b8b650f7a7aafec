/*
 * Advances a Runtime by whole frames of a chosen length; StepSeconds rounds to the nearest count,
 * so 0.5 s at 1/60 runs 30.
 */
#include "support/HeadlessWorld.h"

#include <cmath>

namespace testing_support {

HeadlessWorld::HeadlessWorld() = default;

HeadlessWorld::~HeadlessWorld() = default;

void HeadlessWorld::Step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) {
        runtime_.RunFrame(frameTime);
    }
}

void HeadlessWorld::StepSeconds(double seconds, double frameTime) {
    Step(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

}  // namespace testing_support

#pragma once

#include <vector>

namespace engine {

class Rigidbody;

// A check for debug builds, after every physics step: the first body whose position,
// rotation or velocity is no longer a finite number is named in the log, once per world, so
// that the value that started it can be traced back. Release builds skip it.
class FiniteStateCheck {
public:
    void AfterStep(const std::vector<Rigidbody*>& bodies, double time);
    bool reported() const { return reported_; }

private:
    bool reported_ = false;
};

}  // namespace engine

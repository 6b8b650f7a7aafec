#pragma once

namespace game {

// Where a car's driving inputs come from: the player's input or an AI driver.
class ICarControl {
public:
    virtual ~ICarControl() = default;

    // 0..1
    virtual float Acceleration() const = 0;
    // 0..1
    virtual float BrakeReverse() const = 0;
    // -1..1
    virtual float Horizontal() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

}  // namespace game

#pragma once

namespace game {

// The group a vehicle lamp belongs to; hazard-typed lamps join no group.
enum class CarLightType {
    Main = 0,
    Brake = 1,
    TurnLeft = 2,
    TurnRight = 3,
    Reverse = 4,
    Alarm = 5
};

// What the turn signals do.
enum class TurnsStates { Off = 0, Left = 1, Right = 2, Alarm = 3 };

// The lamp group of a signal state; Main for Off, which has none.
constexpr CarLightType LightTypeOf(TurnsStates state) {
    switch (state) {
        case TurnsStates::Left:
            return CarLightType::TurnLeft;
        case TurnsStates::Right:
            return CarLightType::TurnRight;
        case TurnsStates::Alarm:
            return CarLightType::Alarm;
        case TurnsStates::Off:
            break;
    }
    return CarLightType::Main;
}

// The signal state of a lamp group; Off for the groups that do not blink.
constexpr TurnsStates TurnsStateOf(CarLightType type) {
    switch (type) {
        case CarLightType::TurnLeft:
            return TurnsStates::Left;
        case CarLightType::TurnRight:
            return TurnsStates::Right;
        case CarLightType::Alarm:
            return TurnsStates::Alarm;
        default:
            break;
    }
    return TurnsStates::Off;
}

}  // namespace game

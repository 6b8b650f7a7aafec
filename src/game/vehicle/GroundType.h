#pragma once

namespace game {

// The surface kinds a wheel can stand on.
enum class GroundType {
    Default = 0,
    Asphalt = 1,
    Ground = 2,
    Sand = 3,
    Gravel = 4,
    Dirt = 5,
    Desert = 6
};

}  // namespace game

#pragma once

namespace engine {

// The spaces a reverb zone can sound like (the standard EFX environments).
enum class ReverbPreset { Generic, Room, Hallway, Tunnel, ParkingLot, Sewer, Cave, Hangar, Arena };

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdio>
#include <string>

namespace game {

class CarController;

// Writes the state of the player's vehicle to a CSV file, one row per fixed
// step; when the player moves to another vehicle the rows follow it (until then,
// or with no player vehicle at all, the vehicle it was opened on):
// t,speed,gear,rpm,throttle,brake,steer,grounded,velocity_angle,pos_x,pos_y,
// pos_z,yaw,pitch,roll, then the wheelie record (angles, flags, lift force and
// tail wear), then the rider (the infraction flag the police read, the
// exhaust flame, what he does: 0 seated, 1 getting on or off, 2 thrown,
// 3 getting up, 4 on foot; his position and whether he walks). Speed is in m/s, angles in degrees (yaw, pitch and
// roll as Euler angles in -180..180). Later columns are appended at the end.
class VehicleTelemetry : public engine::Behaviour {
public:
    static constexpr const char* kHeader =
        "t,speed,gear,rpm,throttle,brake,steer,grounded,velocity_angle,pos_x,pos_y,pos_z,yaw,"
        "pitch,roll,wheeli,map,map_angle,debug_wheeli,real_wheelie,raspagem,in_crash,"
        "is_pressing_x,button_wheeli,stabilization,retornar,current_force,tail_wear,infraction,"
        "flame,rider,rider_x,rider_y,rider_z,rider_walks";

    ~VehicleTelemetry() override;

    // Opens (replacing) the file; false, logged, when it cannot be written.
    bool Open(const std::string& path, CarController* vehicle);
    bool isOpen() const { return file_ != nullptr; }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Close();
    CarController* FollowedVehicle();
    void WriteWheelie(const CarController& car);
    void WriteRider(const CarController& car);
    // Reports a failed write (a full disk, say) and stops writing.
    void CheckWritten();

    std::FILE* file_ = nullptr;
    std::string path_;
    engine::Ref<CarController> vehicle_;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdio>
#include <string>

namespace game {

class CarController;

// Writes the state of one vehicle to a CSV file, one row per fixed step:
// t,speed,gear,rpm,throttle,brake,steer,grounded,velocity_angle,pos_x,pos_y,
// pos_z,yaw,pitch,roll. Speed is in m/s, angles in degrees (yaw, pitch and
// roll as Euler angles in -180..180). Later columns are appended at the end.
class VehicleTelemetry : public engine::Behaviour {
public:
    static constexpr const char* kHeader =
        "t,speed,gear,rpm,throttle,brake,steer,grounded,velocity_angle,pos_x,pos_y,pos_z,yaw,"
        "pitch,roll";

    ~VehicleTelemetry() override;

    // Opens (replacing) the file; false, logged, when it cannot be written.
    bool Open(const std::string& path, CarController* vehicle);
    bool isOpen() const { return file_ != nullptr; }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Close();

    std::FILE* file_ = nullptr;
    engine::Ref<CarController> vehicle_;
};

}  // namespace game

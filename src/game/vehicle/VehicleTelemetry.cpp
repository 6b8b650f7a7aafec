/*
 * Records the player's vehicle as CSV text, one row per physics step while a file is open.
 * FixedUpdate picks the vehicle, writes the driving columns and lets WriteWheelie and WriteRider
 * finish the row, so their order must match kHeader. The open stream in file_ is the shared state:
 * a null one means that nothing is recorded, and a failed write brings it to that.
 */
#include "game/vehicle/VehicleTelemetry.h"

#include "game/character/BzRagdoll.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/Rabeta.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/OutputErrors.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cerrno>
#include <cstring>

namespace game {

namespace {

// Euler angles read in [0, 360); telemetry is easier to read around zero.
float Signed(float degrees) {
    // 350 becomes -10, while 90 stays 90.
    return engine::Mathf::DeltaAngle(0.0f, degrees);
}

}  // namespace

VehicleTelemetry::~VehicleTelemetry() {
    Close();
}

bool VehicleTelemetry::Open(const std::string& path, CarController* vehicle) {
    // An earlier recording ends first, so that its stream isn't lost; if the new file then fails
    // to open, none is running.
    Close();
    vehicle_ = vehicle;
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
        engine::Log::Error("Telemetry: cannot write {}", path);
        return false;
    }
    path_ = path;
    std::fprintf(file_, "%s\n", kHeader);
    CheckWritten();
    return true;
}

// The kept vehicle is tested first, so the search through all cars runs only while it is gone or
// not the player's. With no player vehicle the kept one is returned, which may be null.
CarController* VehicleTelemetry::FollowedVehicle() {
    CarController* current = vehicle_.get();
    if (current != nullptr && current->IsPlayerVehicle()) {
        return current;
    }
    for (CarController* candidate : engine::Object::FindObjectsOfType<CarController>()) {
        if (candidate->IsPlayerVehicle()) {
            vehicle_ = candidate;
            return candidate;
        }
    }
    return current;
}

void VehicleTelemetry::FixedUpdate() {
    CarController* car = FollowedVehicle();
    if (file_ == nullptr || car == nullptr) {
        return;
    }
    const engine::Vector3 position = car->transform().position();
    const engine::Vector3 angles = car->transform().eulerAngles();
    // The row stays open here: 15 columns, then 13 from WriteWheelie, then 7 and the line end from
    // WriteRider, 35 in all.
    std::fprintf(file_, "%.2f,%.3f,%d,%.0f,%.2f,%.2f,%.2f,%d,%.2f,%.3f,%.3f,%.3f,%.2f,%.2f,%.2f",
                 engine::Time::fixedTime(), car->CurrentSpeed(), car->CurrentGear(),
                 car->EngineRPM(), car->CurrentAcceleration(), car->CurrentBrake(),
                 car->CurrentSteerAngle, car->VehicleIsGrounded() ? 1 : 0, car->VelocityAngle(),
                 position.x, position.y, position.z, Signed(angles.y), Signed(angles.x),
                 Signed(angles.z));
    WriteWheelie(*car);
    WriteRider(*car);
    CheckWritten();
}

void VehicleTelemetry::CheckWritten() {
    // Rows are flushed as they go, so that a full disk is found on the row it fills.
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        // The error is read before fclose, which may change errno. Once file_ is null, FixedUpdate
        // writes no more and Close doesn't close the stream twice.
        engine::OutputErrors::Report(path_, std::strerror(errno));
        std::fclose(file_);
        file_ = nullptr;
    }
}

void VehicleTelemetry::WriteWheelie(const CarController& car) {
    const WheelieSetup& w = car.Wheelie;
    const float tailWear = w.Rabeta ? w.Rabeta->externalInfluence : 0.0f;
    std::fprintf(file_, ",%.3f,%.4f,%.4f,%.3f,%.3f,%d,%d,%d,%d,%d,%d,%.4f,%.4f", w.Wheeli, w.Map,
                 w.MapAngle, w.DebugWheeli, w.RealWheelie, w.Raspagem ? 1 : 0, w.InCrash ? 1 : 0,
                 w.isPressingX ? 1 : 0, w.ButtonWheeli ? 1 : 0, w.Stabilization ? 1 : 0,
                 w.Retornar ? 1 : 0, w.currentForce, tailWear);
}

namespace {

// What the rider does, as a number (every column is one): 0 seated, 1 getting
// on or off, 2 thrown (falling and sliding), 3 getting up, 4 on foot.
int RiderActivity(const engine::Animator& animator) {
    const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    // Names are tested before tags, so a thrown or rising rider is reported as such even if the
    // state also carries a riding tag.
    if (state.IsName("RagdollBike")) {
        return 2;
    }
    if (state.IsName("GetUp")) {
        return 3;
    }
    if (state.IsTag("Bike") || state.IsTag("Car")) {
        return 0;
    }
    if (state.IsTag("Enter") || state.IsTag("Exit") || state.IsTag("Lift")) {
        return 1;
    }
    return 4;
}

}  // namespace

void VehicleTelemetry::WriteRider(const CarController& car) {
    // A null reference and an object of another type both give null here, and the row then gets
    // seven zeros to keep its columns aligned.
    const auto* mediator = dynamic_cast<const Intermediary*>(car.Wheelie.Intermediary.get());
    const ThirdPersonController* rider =
        mediator != nullptr ? mediator->ThirdPersonController.get() : nullptr;
    const engine::Animator* animator = mediator != nullptr ? mediator->Animator.get() : nullptr;
    if (rider == nullptr || animator == nullptr) {
        std::fputs(",0,0,0,0,0,0,0\n", file_);
        return;
    }
    const engine::Vector3 at = rider->transform().position();
    const BzRagdoll* fall = mediator->BzRagdoll.get();
    // A rider off the vehicle doesn't count as walking while he has a ragdoll whose Move is off.
    const bool walks = !mediator->Riding() && (fall == nullptr || fall->Move);
    std::fprintf(file_, ",%d,%d,%d,%.3f,%.3f,%.3f,%d\n", mediator->PM ? 1 : 0,
                 mediator->FlameShown() ? 1 : 0, RiderActivity(*animator), at.x, at.y, at.z,
                 walks ? 1 : 0);
}

void VehicleTelemetry::OnDestroy() {
    Close();
    engine::Behaviour::OnDestroy();
}

void VehicleTelemetry::Close() {
    if (file_ != nullptr) {
        if (std::fclose(file_) != 0) {
            engine::OutputErrors::Report(path_, std::strerror(errno));
        }
        // Nulled even after a failed fclose, since the stream can't be used again; the
        // destructor's call after OnDestroy then does nothing.
        file_ = nullptr;
    }
}

}  // namespace game

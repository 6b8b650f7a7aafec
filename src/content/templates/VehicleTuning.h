#pragma once

#include "game/vehicle/VehicleConfigJson.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelFrictionCurve.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class WheelCollider;
}

namespace game {
class CarController;
}

namespace content {

// What the tuning of a vehicle's body and wheels may say: wide enough for any real vehicle,
// narrow enough that none reaches the simulation as a vehicle that cannot move or flies off.
inline constexpr game::TuningRange kWheelRadius{0.05f, 3.0f};
inline constexpr game::TuningRange kWheelMass{0.1f, 1000.0f};
inline constexpr game::TuningRange kBodyMass{1.0f, 1e5f};
inline constexpr game::TuningRange kDrag{0.0f, 100.0f};
inline constexpr game::TuningRange kColliderSize{0.01f, 50.0f};
inline constexpr game::TuningRange kBodyOffset{-50.0f, 50.0f};
inline constexpr game::TuningRange kAxleOffset{-10.0f, 10.0f};
inline constexpr game::TuningRange kBrakeTorque{0.0f, 1e5f};
inline constexpr game::TuningRange kAngleDegrees{0.0f, 180.0f};

// The wheel values a template has when its tuning file gives none.
struct WheelDefaults {
    float radius = 0.3f;
    float mass = 20.0f;
    float suspensionDistance = 0.2f;
    float spring = 35000.0f;
    float damper = 4500.0f;
};

// A vehicle's tuning file from data/vehicles, read by section. Every value
// comes with the template's own default, which stays when the file, the
// section or the field is missing or not valid; the fields that were not
// valid are collected and reported once, naming the file.
class VehicleTuning {
public:
    // `kind` names the vehicle in the log ("Car", "Two-wheeler"). A file that
    // cannot be read is logged and every default is kept.
    VehicleTuning(const char* file, const char* kind);

    const nlohmann::json& json() const { return json_; }
    // The named object of the file, or an empty one.
    const nlohmann::json& Section(const char* name) const;

    // A field out of `range` keeps the fallback and is reported like one of the wrong type.
    float Number(const char* section, const char* name, float fallback,
                 game::TuningRange range = game::kAnyTuning) const;
    engine::Vector3 Vector(const char* section, const char* name, engine::Vector3 fallback,
                           game::TuningRange range = game::kAnyTuning) const;
    engine::Color Colour(const char* section, const char* name, engine::Color fallback) const;
    // Size, mass, suspension and friction curves of a wheel, from the "Wheels" section.
    void TuneWheel(engine::WheelCollider& collider, const WheelDefaults& defaults) const;

    // What every vehicle reads alike: its name, chase distances, engine,
    // steering and gearbox.
    void TuneDrivetrain(game::CarController& car) const;

    // Where a reader may add the fields it found not valid.
    std::vector<std::string>& problems() const { return problems_; }
    // Logs each field that was not valid and kept its default, once.
    void ReportProblems() const;

private:
    engine::WheelFrictionCurve Friction(const char* name, engine::WheelFrictionCurve curve) const;

    std::string file_;
    std::string kind_;
    nlohmann::json json_;
    mutable std::vector<std::string> problems_;
};

}  // namespace content

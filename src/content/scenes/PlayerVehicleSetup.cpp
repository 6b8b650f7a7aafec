/*
 * Picks the player's vehicle by name from the candidates a scene passes in and prepares it for
 * driving. The name comes from the command-line options, or from the scene's default when that
 * option is empty. A match goes through Equip and is returned; otherwise the known names are
 * reported and the run is marked as failed.
 */
#include "content/scenes/PlayerVehicleSetup.h"

#include "game/vehicle/CarController.h"
#include "game/vehicle/KeyCarControl.h"
#include "game/vehicle/VehicleTelemetry.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <iostream>

namespace content {

namespace {

constexpr int kUnknownVehicleStatus = 2;

std::string KnownNames(const std::vector<PlayerVehicleSetup::Candidate>& vehicles) {
    std::string names;
    for (const auto& candidate : vehicles) {
        names += (names.empty() ? "" : ", ") + candidate.name;
    }
    return names;
}

void Equip(engine::GameObject& vehicle) {
    auto* car = vehicle.GetComponent<game::CarController>();
    // A vehicle without a CarController is left unchanged here, but Choose still returns it.
    if (car == nullptr) {
        return;
    }
    car->SetIsPlayerVehicle(true);
    // A control source that is already set is kept; the key control is added only when there is
    // none.
    if (!car->CarControl()) {
        car->SetCarControl(vehicle.AddComponent<game::KeyCarControl>());
    }
    const engine::ApplicationOptions& options = engine::Application::CurrentOptions();
    // Starting on foot, the telemetry follows the character instead.
    if (!options.telemetry.empty() && !options.startOnFoot) {
        // On an object of its own, so the rows go on when the player leaves this vehicle.
        engine::GameObject::Create("Telemetry")
            ->AddComponent<game::VehicleTelemetry>()
            ->Open(options.telemetry, car);
    }
}

}  // namespace

engine::GameObject* PlayerVehicleSetup::Choose(const std::vector<Candidate>& vehicles,
                                               const std::string& defaultName) {
    const std::string& asked = engine::Application::CurrentOptions().vehicle;
    const std::string& wanted = asked.empty() ? defaultName : asked;
    for (const auto& candidate : vehicles) {
        // A candidate with a null vehicle is passed over even if its name matches, and the search
        // goes on.
        if (candidate.name == wanted && candidate.vehicle != nullptr) {
            Equip(*candidate.vehicle);
            return candidate.vehicle;
        }
    }
    const std::string known = KnownNames(vehicles);
    engine::Log::Error("Unknown vehicle '{}'; known vehicles: {}", wanted, known);
    std::cerr << "empina: unknown vehicle '" << wanted << "'; known vehicles: " << known << "\n";
    // Choose still returns to its caller with null after this, so callers must check the result.
    engine::Application::Fail(kUnknownVehicleStatus);
    return nullptr;
}

}  // namespace content

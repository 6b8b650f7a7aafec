#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Picks the player's vehicle among those a scene made (by template name, as
// --vehicle names it), gives it the key control source and, with
// --telemetry, the telemetry writer. An unknown name lists the known ones and
// fails the run. Returns the chosen vehicle, or null.
class PlayerVehicleSetup {
public:
    struct Candidate {
        std::string name;
        engine::GameObject* vehicle;
    };

    static engine::GameObject* Choose(const std::vector<Candidate>& vehicles,
                                      const std::string& defaultName);
};

}  // namespace content

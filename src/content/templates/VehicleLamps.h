#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The switchable lamps of the vehicle templates, fitted to the finished
// models: the lamp parts the art made (named "Headlight" and "TailLight")
// become lamps, indicator and reverse lamps are added beside them, the
// headlight gets its beam and the brake and reverse lamps a glow on the road,
// and the vehicle root a CarLighting that groups them.
class VehicleLamps {
public:
    // Headlight with its beam, brake lamp, four indicators.
    static void FitMotorcycle(engine::GameObject& root);
    // A lamp at the front with a weak beam and one at the back, both
    // switched as headlights: a bicycle has no brake lamp or indicators.
    static void FitBicycle(engine::GameObject& root);
    // Two headlights sharing one beam, two brake lamps sharing one glow,
    // indicators at the four corners, two reverse lamps with their light.
    static void FitCar(engine::GameObject& root);

    // Turns a vehicle's headlights on (a dusk scene starts so), when they are off.
    static void SwitchOnHeadlights(engine::GameObject* vehicle);
};

}  // namespace content

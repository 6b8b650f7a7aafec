#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Material;
}

namespace content {

// The game's surface kinds (README.md in this folder has the table). Each call
// for the same kind and colour returns the same shared material, so renderers
// that use it can be drawn together; a renderer that needs its own changes
// (the workshop's paint, a worn tail) takes its instance from the renderer.
class ArtMaterials {
public:
    // Bodywork: the colour with a tight, clear highlight.
    static std::shared_ptr<engine::Material> Painted(engine::Color color);
    // Bright and very sharp: fork tubes, exhausts, rims, mirrors.
    static std::shared_ptr<engine::Material> Chrome();
    // Satin metal: engines, hubs, brackets.
    static std::shared_ptr<engine::Material> Metal(engine::Color color);
    // Tyres, grips, seals: no highlight.
    static std::shared_ptr<engine::Material> Rubber();
    // Seats, dashboards, bumpers, trims: a soft highlight.
    static std::shared_ptr<engine::Material> Plastic(engine::Color color);
    // Windows and lenses: dark with a sharp reflection of the sun.
    static std::shared_ptr<engine::Material> Glass();
    // A lamp that glows in its colour without any light on it.
    static std::shared_ptr<engine::Material> Lamp(engine::Color color);
    // A switched-off lamp: its coloured glass, a faint glow of the sun in it.
    static std::shared_ptr<engine::Material> LampOff(engine::Color color);
    // A switched-on signal lamp (brake, indicator, reverse): brighter than a
    // lamp that is always lit, so that it reads in daylight.
    static std::shared_ptr<engine::Material> LampOn(engine::Color color);
    // Walls, ground, boards: no highlight.
    static std::shared_ptr<engine::Material> Matte(engine::Color color);
};

}  // namespace content

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light source at its object's transform. Directional lights shine along the
// transform's forward axis; spot lights cone around it. The brightest
// directional light is the sun: it alone casts shadows, from a map that covers
// the area around the camera.
class Light : public Behaviour {
public:
    Light() = default;
    explicit Light(LightType lightType) : type(lightType) {}

    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Point;
    Color color = Colors::white;
    float intensity = 1.0f;
    // Point and spot lights fade out to nothing at this distance.
    float range = 10.0f;
    // Full cone angle of a spot light, in degrees.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    // 0 leaves shadowed areas as lit, 1 leaves them to ambient light alone.
    float shadowStrength = 1.0f;
    // When a camera sees more point and spot lights than it can shade, the
    // more important ones are kept first, then the nearer (0 for most lights;
    // a player's own lamps rank above the city's).
    float importance = 0.0f;
};

}  // namespace engine

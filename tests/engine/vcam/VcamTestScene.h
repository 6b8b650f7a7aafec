/*
 * Declares the scene builders for virtual camera tests and a probe whose walls a test fills in by
 * hand, so that obstacle hits can be worked out on paper.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraObstacleProbe.h"
#include "engine/vcam/VirtualCamera.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vcam_test {

struct MainCamera {
    engine::GameObject* object = nullptr;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

MainCamera MakeMainCamera(engine::CameraBlend blend);

engine::VirtualCamera* MakeVirtualCamera(const std::string& name, int priority,
                                         float fieldOfView = 60.0f);

// Infinite walls, each a plane with the side its normal points to kept free.
class PlaneWalls : public engine::CameraObstacleProbe {
public:
    struct Wall {
        engine::Vector3 point;
        // Expected at unit length, as is the cast direction; otherwise the distances are scaled.
        engine::Vector3 normal;
        int layer = 0;
    };

    std::vector<Wall> walls;

    // Gives the distance the centre travels to the nearest touched wall, or nothing if no wall in
    // the mask is reached within maxDistance.
    std::optional<float> Cast(engine::Vector3 origin, engine::Vector3 direction, float radius,
                              float maxDistance, int32_t layerMask) const override;
};

}  // namespace vcam_test

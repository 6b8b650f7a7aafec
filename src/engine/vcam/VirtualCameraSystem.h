#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class CameraBrain;
class CameraObstacleProbe;
class VirtualCamera;

// The world's virtual cameras and brains. After LateUpdate and the full-body
// solvers (the frame loop's camera phase) it lets every brain pick its live
// camera and place the real one.
class VirtualCameraSystem : public RuntimeService {
public:
    VirtualCameraSystem();
    ~VirtualCameraSystem() override;

    static VirtualCameraSystem& Current();

    void AddCamera(VirtualCamera* camera);
    void RemoveCamera(VirtualCamera* camera);
    void AddBrain(CameraBrain* brain);
    void RemoveBrain(CameraBrain* brain);

    // The enabled virtual camera of highest priority, the most recently
    // enabled among equals; null when there is none.
    VirtualCamera* SelectLive() const;

    // What blocks the cameras' view; without one nothing does.
    void SetObstacleProbe(std::shared_ptr<const CameraObstacleProbe> probe);
    const CameraObstacleProbe* obstacleProbe() const { return obstacleProbe_.get(); }

private:
    void UpdateBrains();

    Runtime& runtime_;
    EventHandle camerasHandle_;
    std::vector<VirtualCamera*> cameras_;
    std::vector<CameraBrain*> brains_;
    uint64_t lastActivation_ = 0;
    std::shared_ptr<const CameraObstacleProbe> obstacleProbe_;
};

}  // namespace engine

/*
 * Keeps the lists of enabled cameras and brains as plain pointers it does not own, and updates the
 * brains when the runtime's camera event fires. The brains can ask SelectLive for the winning
 * camera and read the shared obstacle probe.
 */
#include "engine/vcam/VirtualCameraSystem.h"

#include "engine/core/Time.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraObstacleProbe.h"
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>

namespace engine {

VirtualCameraSystem::VirtualCameraSystem() : runtime_(Runtime::Current()) {
    camerasHandle_ = runtime_.cameras.Add([this] { UpdateBrains(); });
}

// The world's events outlive its services, so the handler can be removed.
VirtualCameraSystem::~VirtualCameraSystem() {
    runtime_.cameras.Remove(camerasHandle_);
}

VirtualCameraSystem& VirtualCameraSystem::Current() {
    return Runtime::Current().Service<VirtualCameraSystem>();
}

void VirtualCameraSystem::AddCamera(VirtualCamera* camera) {
    // Renumbered even when the camera is already listed, so that enabling it again makes it the
    // newest among equals.
    camera->activationOrder_ = ++lastActivation_;
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
        cameras_.push_back(camera);
    }
}

void VirtualCameraSystem::RemoveCamera(VirtualCamera* camera) {
    std::erase(cameras_, camera);
}

void VirtualCameraSystem::AddBrain(CameraBrain* brain) {
    if (std::find(brains_.begin(), brains_.end(), brain) == brains_.end()) {
        brains_.push_back(brain);
    }
}

void VirtualCameraSystem::RemoveBrain(CameraBrain* brain) {
    std::erase(brains_, brain);
}

VirtualCamera* VirtualCameraSystem::SelectLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras_) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        // Two cameras of priority 10 with orders 3 and 5 give the second, wherever they stand in
        // the list.
        const bool outranks = best == nullptr || camera->priority > best->priority ||
                              (camera->priority == best->priority &&
                               camera->activationOrder() > best->activationOrder());
        if (outranks) {
            best = camera;
        }
    }
    return best;
}

void VirtualCameraSystem::SetObstacleProbe(std::shared_ptr<const CameraObstacleProbe> probe) {
    obstacleProbe_ = std::move(probe);
}

// A brain may switch cameras or brains on and off while it updates; walk a copy.
void VirtualCameraSystem::UpdateBrains() {
    const float deltaTime = Time::deltaTime();
    const std::vector<CameraBrain*> brains = brains_;
    for (CameraBrain* brain : brains) {
        // A brain removed earlier in this pass may no longer exist, so its copied pointer is
        // looked up before use. One added during the pass waits for the next.
        if (std::find(brains_.begin(), brains_.end(), brain) != brains_.end()) {
            brain->UpdateCameras(deltaTime);
        }
    }
}

}  // namespace engine

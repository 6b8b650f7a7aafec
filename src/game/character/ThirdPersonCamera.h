#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class PrefsStore;
class ThirdPersonFollow;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraController;
class FirstPerson;
class IKPerson;
class ThirdPersonController;

// One on-foot camera set: parallel framings, entry 0 the first-person view.
struct Cameras {
    std::string name;
    std::vector<engine::Vector3> ShoulderOffset;
    std::vector<float> CameraDistance;
    std::vector<float> CameraSide;
    int CameraIndex = 0;
};

// The character's camera: cycles the on-foot framings (first person, then
// the over-the-shoulder views) on the view key, hands the key to the vehicle
// rig while riding, hides the body in first person (its shadow stays),
// swaps the shoulder and sets every camera's view distance.
class ThirdPersonCamera : public engine::Behaviour {
public:
    static constexpr const char* kViewDistanceKey = "VisualizaçãoSlider";
    static constexpr int kDefaultViewDistance = 100;
    // How far one shoulder swap moves the framings of set 1 sideways.
    static constexpr float kShoulderSwap = 0.6f;

    engine::Ref<game::CameraController> CameraController;
    engine::Ref<engine::ThirdPersonFollow> Orvik3rdPersonFollow;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::VirtualCamera> VirtualCameraVehicle;
    // The video camera comes with its own feature; until then the cycle has no such entry.
    engine::Ref<engine::VirtualCamera> SurveillanceCamera;
    engine::Ref<engine::VirtualCamera> PhotonOrvik;
    engine::Ref<engine::Transform> PlayeRoot;
    engine::Ref<engine::Transform> RootFirst;
    engine::Ref<engine::Transform> Root;
    std::vector<Cameras> UseCamera;
    engine::Ref<game::FirstPerson> FirstPerson;
    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    engine::Ref<game::IKPerson> IKPerson;
    engine::Ref<engine::Animator> Animator;
    std::shared_ptr<engine::PrefsStore> Prefs;
    bool I = false;
    int i = 0;
    int Slider = kDefaultViewDistance;

    void Start() override;
    void Update() override;

    // The view key.
    void SelectCamera();
    // The shoulder key: set 1's framings move to the other side.
    void v();
    // True forces third person; false follows the current framing.
    void First(bool it);
    void VerificationFirst(bool first);
    void OnVideoCamera();
    void OffVideoCamera();
    void SetAlcanceVisual();

    // The framing in use, or null without camera sets.
    const Cameras* CurrentSet() const;

private:
    bool OnVehicle() const;
    bool VehicleViewIsFirstPerson() const;
    void SnapFollowToFraming();
    void EaseFollowToFraming(float dt);
    void SetFirstPersonState(bool first);
    void Reparent(engine::Transform& parent);
};

}  // namespace game

/*
 * Plays the test-track scene from code: the constructor sets the start options, loads the scene
 * and looks up the character and the vehicles, and the other methods inject key events and step
 * the world in frames of 1/60 s. An injected key acts when the world next steps and stays down
 * until its release is injected. WalkUpTo brings the character within reach of a vehicle,
 * EnterOrLeave takes it on or off, and State, Riding and BoneToTarget read back the outcome.
 */
#include "RiderTrack.h"

#include "content/scenes/SceneList.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace content_tests {

namespace {

// The destructor releases these; a test that holds a key outside this list has to release it
// itself.
constexpr engine::KeyCode kKeys[] = {engine::KeyCode::W, engine::KeyCode::S,
                                     engine::KeyCode::A, engine::KeyCode::D,
                                     engine::KeyCode::F, engine::KeyCode::LeftShift};

}  // namespace

RiderTrack::RiderTrack(bool onFoot, const std::string& vehicle) {
    engine::ApplicationOptions options;
    options.startOnFoot = onFoot;
    options.vehicle = vehicle;
    engine::Application::SetCurrentOptions(options);
    content::RegisterScenes();
    world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
    // The lookups wait three frames, so they see the scene after it has begun running.
    world.Step(3, kFrame);
    mediator = engine::Object::FindObjectOfType<game::Intermediary>();
    walker = engine::Object::FindObjectOfType<game::ThirdPersonController>(true);
    if (walker != nullptr) {
        driver = walker->GetComponent<game::InteractionVehicle>();
        animator = walker->GetComponent<engine::Animator>();
    }
    // Vehicles are told apart by object name. The cast leaves `motorcycle` null if the object of
    // that name is not a BikeController.
    for (game::CarController* vehicle : engine::Object::FindObjectsOfType<game::CarController>()) {
        if (vehicle->gameObject()->name() == "motorcycle") {
            motorcycle = dynamic_cast<game::BikeController*>(vehicle);
        } else if (vehicle->gameObject()->name() == "car") {
            car = vehicle;
        }
    }
}

// Input and options are reached through static calls and outlive this object, so held keys or a
// chosen vehicle would leak into the next test.
RiderTrack::~RiderTrack() {
    for (const engine::KeyCode key : kKeys) {
        Hold(key, false);
    }
    engine::Application::SetCurrentOptions({});
}

void RiderTrack::Hold(engine::KeyCode key, bool held) {
    engine::Input::System().Inject(engine::KeyEvent{key, held});
}

void RiderTrack::Press(engine::KeyCode key) {
    Hold(key, true);
    world.Step(1, kFrame);
    Hold(key, false);
    // The release gets a frame of its own, so two presses in a row arrive as two.
    world.Step(1, kFrame);
}

void RiderTrack::Run(double seconds) {
    world.StepSeconds(seconds, kFrame);
}

bool RiderTrack::WalkUpTo(engine::Vector3 position, float yaw, double seconds) {
    walker->transform().SetPositionAndRotation(position, engine::Euler(0.0f, yaw, 0.0f));
    // The controller's own target yaw must agree with the body's before W goes down.
    walker->_orvikTargetYaw = yaw;
    walker->_orvikTargetPitch = 0.0f;
    engine::Physics::SyncTransforms();
    Run(0.3);
    Hold(engine::KeyCode::W, true);
    // Sampled before W is released: the result says that the button appeared, not that it still
    // shows after the last 0.3 s.
    const bool offered = RunUntil([&] { return mediator->ButtonVehicleShown(); }, seconds);
    Hold(engine::KeyCode::W, false);
    Run(0.3);
    return offered;
}

double RiderTrack::EnterOrLeave(double seconds) {
    Hold(engine::KeyCode::F, true);
    world.Step(1, kFrame);
    Hold(engine::KeyCode::F, false);
    // The frame with the key down counts too, so a glide that ends after 30 more steps returns
    // 31/60, about 0.52 s. A glide that has not begun by then gives −1 at once.
    double elapsed = kFrame;
    if (!driver->Gliding()) {
        return -1.0;
    }
    for (; elapsed < seconds && driver->Gliding(); elapsed += kFrame) {
        world.Step(1, kFrame);
    }
    return driver->Gliding() ? -1.0 : elapsed;
}

bool RiderTrack::Riding() const {
    return mediator != nullptr && mediator->Riding();
}

std::string RiderTrack::State() const {
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Idle Walk Run Blend", "EnterBike", "Bike", "ExitBike", "EnterCar",
                             "Car", "ExitCar", "LiftBike"}) {
        if (info.IsName(name)) {
            return name;
        }
    }
    return "other";
}

engine::Vector3 RiderTrack::Position() const {
    return walker->transform().position();
}

float RiderTrack::BoneToTarget(engine::HumanBone bone, size_t target) const {
    const game::TriggerVehicle* trigger = driver->TriggerVehicle.get();
    const engine::Transform* boneTransform =
        animator->GetBoneTransform(bone);
    if (trigger == nullptr || boneTransform == nullptr || target >= trigger->IKs.size()) {
        // A huge distance makes a "close enough" check fail when the trigger, bone or target is
        // absent.
        return 1e9f;
    }
    return engine::Distance(boneTransform->position(), trigger->IKs[target]->position());
}

}  // namespace content_tests

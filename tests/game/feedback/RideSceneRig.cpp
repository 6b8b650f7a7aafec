/*
 * Builds the scene for the feedback tests: a row of parked cars first, then the controller, then
 * enough steps for the springs to come to rest before a test reads anything.
 */
#include "game/feedback/RideSceneRig.h"

#include "game/control/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace feedback_tests {

RideSceneRig::RideSceneRig(int carCount) {
    for (int i = 0; i < carCount; ++i) {
        // Car i stands at 6 * i, so the default two cars are at 0 and 6.
        cars_.push_back(rig_.AddParkedCar("car" + std::to_string(i), 6.0f * static_cast<float>(i)));
    }
    controller_ =
        engine::GameObject::Create("GameController")->AddComponent<game::GameController>();
    // The cars settle on their springs, so a parked car reads 0 km/h.
    rig_.Seconds(kSettleSeconds);
}

engine::GameObject* RideSceneRig::Element(const char* name) {
    return engine::GameObject::Create(name, std::make_unique<engine::RectTransform>());
}

void RideSceneRig::Tap(engine::KeyCode key) {
    control_tests::ControlTestRig::Press(key);
    rig_.Steps(1);
    control_tests::ControlTestRig::Release(key);
    rig_.Steps(1);
}

}  // namespace feedback_tests

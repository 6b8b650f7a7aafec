/*
 * Checks the panel that shows the traffic pool and sets the target density with a slider. PanelRig
 * builds a traffic system of twelve parked vehicles, wires the panel to a slider and three labels,
 * and runs one step. The tests then move the slider or let time pass, and compare the label texts
 * with the state of the traffic system. The last test leaves the traffic system out.
 */
#include "game/ai/DensityController.h"

#include "engine/core/GameObject.h"
#include "engine/traffic/TrafficSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ParkedVehicle : public engine::ITrafficVehicle {
public:
    void Spawn(int, float) override { spawned = true; }
    void Despawn() override { spawned = false; }
    bool IsSpawned() const override { return spawned; }
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Velocity() const override { return {}; }

    bool spawned = false;
    engine::Vector3 position{0.0f};
};

class ParkedSource : public engine::ITrafficVehicleSource {
public:
    engine::ITrafficVehicle* CreateVehicle(int index) override {
        vehicles.push_back(std::make_unique<ParkedVehicle>());
        // Twelve vehicles stand from x = 0 to x = 330, all along the first 400 m side of the lane.
        vehicles.back()->position = {static_cast<float>(index) * 30.0f, 0, 0};
        return vehicles.back().get();
    }
    // Owns the vehicles. The traffic system gets plain pointers, which stay valid when the vector
    // grows because only the unique_ptrs move.
    std::vector<std::unique_ptr<ParkedVehicle>> vehicles;
};

engine::Text* Label(const char* name) {
    return engine::GameObject::Create(name, std::make_unique<engine::RectTransform>())
        ->AddComponent<engine::Text>();
}

struct PanelRig {
    PanelRig() {
        traffic = engine::GameObject::Create("Traffic")->AddComponent<engine::TrafficSystem>();
        traffic->AddLane(engine::TrafficLane({{0, 0, 0}, {400, 0, 0}, {400, 0, 400}, {0, 0, 400}}));
        traffic->Populate(source, 12);
        traffic->SetTargetDensity(5);
        slider = engine::GameObject::Create("Slider", std::make_unique<engine::RectTransform>())
                     ->AddComponent<engine::Slider>();
        auto* object = engine::GameObject::Create("Density");
        // Inactive while it is being wired, so the panel cannot start before its labels and slider
        // are assigned.
        object->SetActive(false);
        panel = object->AddComponent<game::DensityController>();
        panel->poolSizeText = pool = Label("Pool");
        panel->densityText = density = Label("Density");
        panel->activeText = active = Label("Active");
        panel->densitySlider = slider;
        object->SetActive(true);
        world.Step(1);
    }

    // Declared first so that it exists before the constructor body creates objects, and is
    // destroyed after the other members.
    testing_support::HeadlessWorld world;
    ParkedSource source;
    engine::TrafficSystem* traffic = nullptr;
    engine::Slider* slider = nullptr;
    game::DensityController* panel = nullptr;
    engine::Text* pool = nullptr;
    engine::Text* density = nullptr;
    engine::Text* active = nullptr;
};

TEST(DensityController, ShowsThePoolAndTheTargetAndRefreshesTheActiveCountEachSecond) {
    PanelRig rig;
    EXPECT_EQ(rig.pool->text, "Cars In Pool: 12");
    EXPECT_EQ(rig.slider->maxValue(), 12.0f);
    EXPECT_EQ(rig.slider->value(), 5.0f);
    EXPECT_EQ(rig.density->text, "Target Density: 5");
    EXPECT_EQ(rig.active->text, "");
    rig.world.StepSeconds(0.5);
    EXPECT_EQ(rig.active->text, "");
    // Adds up to 1.1 s, just past the first refresh; at 0.5 s the label must still be empty.
    rig.world.StepSeconds(0.6);
    EXPECT_EQ(rig.active->text, "Cars Active: " + std::to_string(rig.traffic->CurrentDensity()));
    // Without this, a count stuck at zero would pass the comparison above.
    EXPECT_GT(rig.traffic->CurrentDensity(), 0);
}

TEST(DensityController, ASliderBetweenWholeNumbersSetsTheTruncatedTarget) {
    PanelRig rig;
    rig.slider->SetValue(7.9f);
    // Rounding would give 8. The label shows the slider's own value, not the truncated target.
    EXPECT_EQ(rig.traffic->TargetDensity(), 7);
    EXPECT_EQ(rig.density->text, "Target Density: 7.9");
}

TEST(DensityController, WithoutATrafficSystemItLogsAndDoesNothing) {
    testing_support::HeadlessWorld world;
    auto* panel = engine::GameObject::Create("Density")->AddComponent<game::DensityController>();
    // The slider is there, so the missing traffic system alone must cause the message.
    panel->densitySlider = engine::GameObject::Create("Slider", std::make_unique<engine::RectTransform>())
                               ->AddComponent<engine::Slider>();
    world.Step(1);
    EXPECT_TRUE(world.log().Contains("DensityController: no traffic system or no slider"));
}

}  // namespace

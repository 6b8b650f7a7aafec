/*
 * Checks how LightBudget::Rank orders a list of lights in place and cuts it down to a budget:
 * higher importance first, and nearer to the eye among equals. The tests place point lights in a
 * headless world, rank them from the origin and read the result back by name or position. The
 * lists hold plain pointers to components of game objects, so the world is declared first and
 * outlives them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LightBudget.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Light;
using engine::LightBudget;
using engine::Vector3;
using testing_support::HeadlessWorld;

namespace {

Light* AddLight(const char* name, Vector3 position, float importance) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* light = object->AddComponent<Light>(engine::LightType::Point);
    light->importance = importance;
    return light;
}

std::vector<std::string> NamesOf(const std::vector<const Light*>& lights) {
    std::vector<std::string> names;
    for (const Light* light : lights) {
        names.push_back(light->gameObject()->name());
    }
    return names;
}

}  // namespace

TEST(LightBudget, TheNearestAreKeptAmongLightsOfEqualImportance) {
    HeadlessWorld world;
    std::vector<const Light*> lights = {AddLight("far", {0, 0, 30}, 0),
                                        AddLight("near", {0, 0, 2}, 0),
                                        AddLight("middle", {0, 0, 10}, 0)};
    // The lights stand 30, 2 and 10 m from the eye. With room for two, the one at 30 m drops out
    // although it came first in the list.
    LightBudget::Rank(lights, Vector3(0.0f), 2);
    EXPECT_EQ(NamesOf(lights), (std::vector<std::string>{"near", "middle"}));
}

TEST(LightBudget, AnImportantLightIsKeptHoweverManyNearerLightsThereAre) {
    HeadlessWorld world;
    std::vector<const Light*> lights;
    // A street full of lamps nearer to the eye than the player's headlight.
    for (int i = 0; i < 40; ++i) {
        lights.push_back(AddLight("lamp", {0.0f, 3.0f, static_cast<float>(i)}, 0.0f));
    }
    // The headlight is 2 m farther away than the brake light, so it can come first by its
    // importance of 2 against 1, not by distance.
    lights.push_back(AddLight("headlight", {0.0f, 1.0f, 60.0f}, 2.0f));
    lights.push_back(AddLight("brake", {0.0f, 1.0f, 58.0f}, 1.0f));
    const size_t budget = 16;
    LightBudget::Rank(lights, Vector3(0.0f), budget);
    ASSERT_EQ(lights.size(), budget);
    EXPECT_EQ(lights[0]->gameObject()->name(), "headlight");
    EXPECT_EQ(lights[1]->gameObject()->name(), "brake");
    // The rest of the budget goes to the nearest lamps, in order.
    for (size_t i = 2; i < budget; ++i) {
        // Lamp i stands at z = i and two places are taken, so slot 2 holds the lamp at 0 and slot
        // 15 the one at 13.
        EXPECT_FLOAT_EQ(lights[i]->transform().position().z, static_cast<float>(i - 2));
    }
}

TEST(LightBudget, FewerLightsThanTheBudgetAreAllKept) {
    HeadlessWorld world;
    std::vector<const Light*> lights = {AddLight("a", {0, 0, 5}, 0), AddLight("b", {0, 0, 1}, 0)};
    // Nothing has to be cut here, yet the list is still sorted: 1 m before 5 m.
    LightBudget::Rank(lights, Vector3(0.0f), 16);
    EXPECT_EQ(NamesOf(lights), (std::vector<std::string>{"b", "a"}));
}

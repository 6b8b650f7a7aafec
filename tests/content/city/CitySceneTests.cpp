/*
 * Loads a city scene into a headless world and compares what was built with the layout it was
 * built from. The fixture's setup picks the scene by the test's parameter, steps it twice and
 * keeps the "City" object and its layout; each test then looks objects up by name, tag or type, or
 * casts rays at the colliders. Layout rectangles are two-dimensional, so their x is world x and
 * their y is world z. gtest makes a new fixture for each test, so a vehicle moved by one test is
 * back in its place for the next.
 */
#include "content/city/CityLayers.h"
#include "content/city/CityRoot.h"
#include "content/scenes/SceneList.h"
#include "game/ai/PathGraph.h"
#include "game/ai/PathPoint.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/app/Application.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LodMeshRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace content_tests {
namespace {

using engine::GameObject;
using engine::Vector3;

class CityScene : public testing::TestWithParam<const char*> {
protected:
    // The options are cleared first, so a choice made by an earlier test in the same process does
    // not shape this scene, and the scenes are registered before the parameter is turned into an
    // index. Two steps run before the lookups. A fatal failure here makes gtest skip the test
    // body, which is why the tests use root_ and city_ without checking them again.
    void SetUp() override {
        engine::Application::SetCurrentOptions({});
        content::RegisterScenes();
        world_.runtime().LoadFirstScene(engine::SceneManager::IndexOf(GetParam()));
        world_.Step(2);
        root_ = GameObject::Find("City");
        ASSERT_NE(root_, nullptr);
        city_ = root_->GetComponent<content::CityRoot>()->layout();
        ASSERT_NE(city_, nullptr);
    }

    // What is under a point of the ground, and of which surface.
    game::GroundType SurfaceUnder(float x, float z, float* height = nullptr) const {
        // The ray starts at 20 m and is 40 m long, so it finds surfaces between 20 and -20 m. A
        // miss returns Default and leaves the height as the caller set it. Default also stands for
        // a collider without an ObjectGroundEntity, so the two cases look alike to the caller.
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({x, 20.0f, z}, engine::Vectors::down, hit, 40.0f)) {
            return game::GroundType::Default;
        }
        if (height) {
            *height = hit.point.y;
        }
        auto* entity = hit.collider->gameObject()->GetComponent<game::ObjectGroundEntity>();
        return entity ? entity->GroundType : game::GroundType::Default;
    }

    testing_support::HeadlessWorld world_;
    GameObject* root_ = nullptr;
    const content::CityLayout* city_ = nullptr;
};

TEST_P(CityScene, OpensAsTheGameSceneWithItsIndex) {
    const int index = engine::SceneManager::IndexOf(GetParam());
    // The parameter is wrapped in a std::string because comparing two const char pointers would
    // compare addresses, not text. "city" has to be scene 2 and "city-dusk" scene 3, so reordering
    // the registered scenes fails here.
    EXPECT_EQ(index, std::string(GetParam()) == "city" ? 2 : 3);
}

TEST_P(CityScene, ThePlayerSitsOnTheMotorcycleAtTheGarageSpawn) {
    game::BikeController* player = nullptr;
    for (auto* bike : engine::Object::FindObjectsOfType<game::BikeController>()) {
        if (bike->IsPlayerVehicle()) {
            player = bike;
        }
    }
    ASSERT_NE(player, nullptr);
    GameObject* spawn = GameObject::Find("LocalBike");
    ASSERT_NE(spawn, nullptr);
    const Vector3 at = player->transform().position();
    // Both heights are set to 0, so only the offset on the ground counts, however high the
    // motorcycle sits. An offset of 0.3 m on both axes is 0.42 m and passes; 0.4 m on both is 0.57
    // m and fails.
    EXPECT_LT(engine::Distance({at.x, 0, at.z}, {spawn->transform().position().x, 0,
                                                 spawn->transform().position().z}),
              0.5f);
    const auto respawns = GameObject::FindGameObjectsWithTag("Respawn");
    ASSERT_FALSE(respawns.empty());
    EXPECT_EQ(respawns.size(), 6u);
}

TEST_P(CityScene, EveryNamedObjectTheGameLooksUpIsThereOnce) {
    for (const char* name : {"LocalCar",
                             "LocalPlayer",
                             "LocalBike",
                             "LocalCityBike-1",
                             "LocalCityBike-6",
                             "Oficina",
                             "Oficina-Icon",
                             "Oficina-Root",
                             "Oficina-Camera",
                             "PortaoGaragemDuplo",
                             "PortaoEsquerdo",
                             "PortaoDireito",
                             "Entrega",
                             "Customer",
                             "TrafficDestino",
                             "HospitalPosition-0",
                             "HospitalPosition-1",
                             "HospitalPosition-2",
                             "PathPoint-4-4",
                             "AIPath-Race",
                             "AIPath-Traffic-1",
                             "DropOff-1",
                             "TunnelReverbZone"}) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports every missing name.
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    // The search starts at the pivot's own transform, so a camera of that name elsewhere in the
    // scene does not satisfy it.
    EXPECT_NE(GameObject::Find("Oficina-Root")->transform().Find("Oficina-Camera"), nullptr)
        << "the workshop camera orbits the pivot";
    // One path point stands for each crossing of the layout, so a crossing added without its point
    // shows up as a count that differs.
    EXPECT_EQ(GameObject::Find("PathPoints")->transform().childCount(),
              static_cast<int>(city_->nodes.size()));
}

// The police find their way from any crossing to any other over the streets.
TEST_P(CityScene, ThePoliceGraphLinksEveryCrossingAlongTheStreets) {
    std::vector<engine::Ref<game::PathPoint>> points;
    for (engine::Transform* child : GameObject::Find("PathPoints")->transform().children()) {
        points.push_back(child->gameObject()->GetComponent<game::PathPoint>());
        // Every child must carry a PathPoint; a null entry stops the test before the graph is
        // built from the list.
        ASSERT_TRUE(points.back()) << child->gameObject()->name();
    }
    const game::PathGraph graph = game::PathGraph::FromPoints(points);
    const int last = graph.NodeCount() - 1;
    const std::vector<int> across = graph.ShortestRoute(0, last);
    ASSERT_GE(across.size(), 2u);
    float length = 0.0f;
    for (size_t i = 1; i < across.size(); ++i) {
        const Vector3 step = graph.Position(across[i]) - graph.Position(across[i - 1]);
        // The comparison with zero is exact, so the points of one street must share the very same
        // x or z; a tiny drift between neighbours would count as a diagonal.
        EXPECT_TRUE(step.x == 0.0f || step.z == 0.0f) << "along a street, not across a block";
        length += engine::Magnitude(step);
    }
    const Vector3 corners = graph.Position(last) - graph.Position(0);
    // On a grid a route that never doubles back is as long as the two side lengths added together.
    // With corners 300 m and 200 m apart that is 500 m, where the straight line would be about 361
    // m. This also needs the first and last nodes to be opposite corners.
    EXPECT_NEAR(length, std::abs(corners.x) + std::abs(corners.z), 1.0f)
        << "the shortest way between opposite corners of a grid";
    // Only the number of nodes is compared, because a grid can offer several equally short routes
    // and the way back may take another one.
    EXPECT_EQ(graph.ShortestRoute(last, 0).size(), across.size()) << "and back the same way";
}

TEST_P(CityScene, ThePlayerRidingThroughATunnelMouthSwitchesItsReverb) {
    auto* reverb = GameObject::Find("TunnelReverbZone")->GetComponent<engine::ReverbZone>();
    ASSERT_NE(reverb, nullptr);
    EXPECT_FALSE(reverb->enabled()) << "the open street has no tunnel echo";
    game::BikeController* player = nullptr;
    for (auto* bike : engine::Object::FindObjectsOfType<game::BikeController>()) {
        if (bike->IsPlayerVehicle()) {
            player = bike;
        }
    }
    ASSERT_NE(player, nullptr);
    // The order matters: the zone starts disabled, so "On" has to switch it on before "Off" can
    // show that it goes off again.
    for (auto [mouth, echoes] : {std::pair{"On", true}, {"Off", false}}) {
        const Vector3 at = GameObject::Find(mouth)->transform().position();
        // The motorcycle is set down inside the trigger instead of being ridden there, and the
        // three steps that follow give physics time to report the contact.
        player->transform().SetPosition({at.x, 0.6f, at.z});
        world_.Step(3);
        EXPECT_EQ(reverb->enabled(), echoes) << "after the " << mouth << " trigger";
    }
}

TEST_P(CityScene, TriggerVolumesAreTriggersOnTheirLayerAndTheGroundIsOffTheRidersRayLayers) {
    for (const char* name : {"Oficina", "Entrega", "On", "Off"}) {
        GameObject* zone = GameObject::Find(name);
        ASSERT_NE(zone, nullptr) << name;
        EXPECT_EQ(zone->layer(), content::CityLayers::kTriggers);
        EXPECT_TRUE(zone->GetComponent<engine::Collider>()->isTrigger()) << name;
    }
    for (auto* collider : engine::Object::FindObjectsOfType<engine::Collider>()) {
        // Triggers and colliders attached to a rigidbody are passed over, which leaves the solid,
        // fixed parts of the city. Any of them put on layer 2, 6, 9 or 10 fails with its name and
        // layer.
        if (!collider->isTrigger() && collider->attachedRigidbody() == nullptr) {
            const int layer = collider->gameObject()->layer();
            EXPECT_TRUE(layer != 2 && layer != 6 && layer != 9 && layer != 10)
                << collider->gameObject()->name() << " on layer " << layer;
        }
    }
}

TEST_P(CityScene, WheelsFeelAsphaltOnRoadsAndEachSurfaceOfTheStuntPark) {
    // Starts below any expected height, so a first ray that hits nothing cannot pass for a road at
    // 0.
    float height = -1.0f;
    const content::CityRoad& road = city_->roads.front();
    EXPECT_EQ(SurfaceUnder(road.area.Center().x, road.area.Center().y, &height),
              game::GroundType::Asphalt);
    EXPECT_NEAR(height, 0.0f, 0.01f);
    const content::CityBlock& block = city_->blocks.front();
    // One metre in from the block's corner is still sidewalk, so the height is the kerb's. The
    // surface returned is not looked at.
    SurfaceUnder(block.area.min.x + 1.0f, block.area.min.y + 1.0f, &height);
    EXPECT_NEAR(height, city_->kerbHeight, 0.01f) << "the sidewalk stands a kerb high";
    for (const content::CityGroundPatch& patch : city_->patches) {
        // Middle of the part no later patch covers: sample near each patch's own corner.
        const engine::Vector2 probe = patch.area.min + engine::Vector2(1.5f, 1.5f);
        // Patches can overlap, so each is probed 1.5 m in from its lowest corner, and only sand
        // and plain ground are judged in this loop.
        if (patch.surface == game::GroundType::Sand || patch.surface == game::GroundType::Ground) {
            EXPECT_EQ(SurfaceUnder(probe.x, probe.y), patch.surface);
        }
    }
    // The gravel is the last patch of the list and is probed at its opposite, highest corner.
    const content::CityGroundPatch& gravel = city_->patches.back();
    EXPECT_EQ(SurfaceUnder(gravel.area.max.x - 1.5f, gravel.area.max.y - 1.5f),
              game::GroundType::Gravel);
}

TEST_P(CityScene, NothingDrivesThroughAHouseOrOutOfTheCity) {
    const content::CityBuilding& house = city_->buildings.front();
    const engine::Vector2 middle = house.footprint.Center();
    engine::RaycastHit hit;
    // The ray starts 5 m in front of the house's low z side and runs along +z at 1 m height, so it
    // should meet the wall after 5 of its 10 m.
    const Vector3 from(middle.x, 1.0f, house.footprint.min.y - 5.0f);
    ASSERT_TRUE(engine::Physics::Raycast(from, engine::Vectors::forward, hit, 10.0f));
    EXPECT_NEAR(hit.point.z, house.footprint.min.y, 0.05f);
    // Starting 3 m inside the high z boundary, the 10 m ray reaches 7 m past it, so a wall a
    // little off the line is still found.
    const Vector3 edge(0.0f, 1.0f, city_->bounds.max.y - 3.0f);
    EXPECT_TRUE(engine::Physics::Raycast(edge, engine::Vectors::forward, hit, 10.0f))
        << "a wall stands along the boundary";
}

TEST_P(CityScene, CellsDrawAFarVersionAndPropsShareTheirMeshes) {
    int simplified = 0;
    for (auto* renderer : engine::Object::FindObjectsOfType<engine::LodMeshRenderer>()) {
        if (renderer->gameObject()->name() == "Standing") {
            // An infinite distance would mean the far version is never reached, so each "Standing"
            // renderer needs a finite one even where it has no far mesh.
            EXPECT_TRUE(std::isfinite(renderer->farDistance));
            simplified += renderer->farMesh() != nullptr ? 1 : 0;
        }
    }
    EXPECT_GT(simplified, 20) << "cells with houses have a plainer far version";
    GameObject* props = GameObject::Find("Props");
    ASSERT_NE(props, nullptr);
    const engine::Mesh* lampMesh = nullptr;
    int lamps = 0;
    for (int i = 0; i < props->transform().childCount(); ++i) {
        GameObject* prop = props->transform().GetChild(i)->gameObject();
        if (prop->name() != "StreetLamp") {
            continue;
        }
        const engine::Mesh* mesh =
            prop->GetComponent<engine::LodMeshRenderer>()->sharedMesh().get();
        // The first lamp's mesh becomes the reference. Later lamps are compared by address, so an
        // identical copy of the mesh fails as well.
        lampMesh = lampMesh ? lampMesh : mesh;
        EXPECT_EQ(mesh, lampMesh) << "one mesh for every lamp, drawn instanced";
        ++lamps;
    }
    // The count also keeps the loop honest: with no lamps found, the mesh comparison would never
    // run.
    EXPECT_GT(lamps, 300);
}

INSTANTIATE_TEST_SUITE_P(DayAndDusk, CityScene, testing::Values("city", "city-dusk"));

}  // namespace
}  // namespace content_tests

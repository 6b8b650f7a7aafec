/*
 * Checks how the game finds out what kind of ground lies under a wheel. GroundDetection is a scene
 * singleton that maps a ground type to its config and an object to its ground entity; a terrain
 * entity works the type out from the position, using the dominant texture layer of the cell there.
 * Most of the cases are about fallbacks: duplicate entries, types without a config, positions off
 * the terrain and a scene with no detection at all. A HeadlessWorld comes first in each test,
 * since objects and the log live in it.
 */
#include "VehicleTestRig.h"

#include "game/common/Singleton.h"
#include "game/vehicle/GroundDetection.h"
#include "game/vehicle/ObjectGroundEntity.h"
#include "game/vehicle/TerrainGroundEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vehicle_tests {
namespace {

using engine::GameObject;
using game::GroundType;

// Counts how often the singleton's own setup hook runs, to show that a rejected instance never
// gets that far.
class Counted : public game::Singleton<Counted> {
public:
    int wakes = 0;

protected:
    void AwakeSingleton() override { ++wakes; }
};

TEST(VehicleSingleton, SecondInstanceRemovesItselfAndLeavesTheFirst) {
    testing_support::HeadlessWorld world;
    auto* first = GameObject::Create("First")->AddComponent<Counted>();
    GameObject* secondObject = GameObject::Create("Second");
    auto* second = secondObject->AddComponent<Counted>();
    EXPECT_EQ(Counted::Instance(), first);
    // The second component is turned away at once but removed only by the next step, so its
    // pointer may be read here and not after Step(1). From then on the test goes through
    // secondObject.
    EXPECT_EQ(second->wakes, 0) << "the second never set itself up";
    world.Step(1);
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(first->wakes, 1);
    EXPECT_EQ(secondObject->GetComponent<Counted>(), nullptr) << "its component is gone";
    EXPECT_EQ(GameObject::Find("Second"), secondObject) << "its object stays";
}

game::GroundConfig Config(GroundType type, const char* caption) {
    game::GroundConfig config;
    config.GroundType = type;
    config.Caption = caption;
    return config;
}

game::GroundDetection* MakeDetection(std::vector<game::GroundConfig> configs) {
    // Goes through a template so that Configs is filled in before the component wakes and builds
    // its lookup. Added straight to a live object, it would wake with an empty list.
    GameObject* root = engine::Object::Instantiate(engine::Template("detection", [&configs] {
        GameObject* object = GameObject::Create("GroundDetection");
        object->AddComponent<game::GroundDetection>()->Configs = configs;
        return object;
    }));
    return root->GetComponent<game::GroundDetection>();
}

TEST(VehicleGroundDetection, DuplicateKindKeepsTheFirstAndLogsOnce) {
    testing_support::HeadlessWorld world;
    MakeDetection({Config(GroundType::Asphalt, "road"), Config(GroundType::Sand, "beach"),
                   Config(GroundType::Sand, "dune")});
    // Exactly one error, and the lookup keeps the earlier entry: Sand stays "beach" and "dune" is
    // dropped.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Has duplicate type configs"));
    EXPECT_EQ(game::GroundDetection::GetGroundConfig(GroundType::Sand)->Caption, "beach");
}

struct LookupCase {
    GroundType asked;
    const char* caption;
};

class VehicleGroundLookup : public testing::TestWithParam<LookupCase> {};

// A type with no config of its own answers with the default one instead of null. Here that is
// "road", both the Asphalt entry and the first in the list, so Desert and Default get the same
// answer.
TEST_P(VehicleGroundLookup, UnregisteredKindsReadTheDefault) {
    testing_support::HeadlessWorld world;
    MakeDetection({Config(GroundType::Asphalt, "road"), Config(GroundType::Gravel, "stones")});
    EXPECT_EQ(game::GroundDetection::GetGroundConfig(GetParam().asked)->Caption,
              GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Table, VehicleGroundLookup,
                         testing::Values(LookupCase{GroundType::Gravel, "stones"},
                                         LookupCase{GroundType::Asphalt, "road"},
                                         LookupCase{GroundType::Desert, "road"},
                                         LookupCase{GroundType::Default, "road"}));

TEST(VehicleGroundDetection, WithoutAnInstanceLogsAndHandsOutAnEmptyConfig) {
    testing_support::HeadlessWorld world;
    auto config = game::GroundDetection::GetGroundConfig(GroundType::Sand);
    // Callers can read the config without a null check even in a scene with no detection: it is a
    // blank one. The entity lookup differs and does return null.
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Caption.empty());
    EXPECT_FALSE(config->SlipParticles);
    EXPECT_EQ(game::GroundDetection::GetGroundEntity(GameObject::Create("Floor")), nullptr);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Scene without GroundDetection"));
}

TEST(VehicleGroundDetection, EntitiesAreLookedUpOncePerObject) {
    testing_support::HeadlessWorld world;
    MakeDetection({Config(GroundType::Asphalt, "road"), Config(GroundType::Dirt, "mud")});
    GameObject* patch = GameObject::Create("Patch");
    EXPECT_EQ(game::GroundDetection::GetGroundEntity(patch), nullptr);
    patch->AddComponent<game::ObjectGroundEntity>()->GroundType = GroundType::Dirt;
    // A missing entity is remembered like a found one, so a ground component added after the first
    // lookup goes unnoticed. It has to be in place before anything asks about the object.
    EXPECT_EQ(game::GroundDetection::GetGroundEntity(patch), nullptr)
        << "the first answer (no entity) is cached";
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<game::ObjectGroundEntity>()->GroundType = GroundType::Dirt;
    // A fresh object with the component already on it resolves fully: its type is Dirt, and the
    // detection's config for Dirt is "mud".
    game::IGroundEntity* entity = game::GroundDetection::GetGroundEntity(other);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetGroundConfig({0, 0, 0})->Caption, "mud");
}

// A 2 x 2 terrain of 10 m cells at (100, 0, 200), three layers. Cell weights:
// (0,0) layer 1 dominates; (0,1) layers 1 and 2 tie; (1,0) all zero; (1,1) layer 2.
game::TerrainGroundEntity* MakeTerrain(std::vector<game::TerrainGroundConfig> configs) {
    // As with the detection, the template lets the data be set before the entity wakes, because
    // that is when it caches the dominant layers.
    GameObject* root = engine::Object::Instantiate(engine::Template("terrain", [&configs] {
        GameObject* object = GameObject::Create("Terrain");
        object->transform().SetPosition({100, 0, 200});
        auto* entity = object->AddComponent<game::TerrainGroundEntity>();
        entity->DefaultType = GroundType::Gravel;
        entity->GroundConfigs = configs;
        // Two sizes of 20 m, 2 cells a side and 3 layers, then 2 x 2 x 3 = 12 weights. A cell is
        // (x, z) with z running fastest, so its weights start at (x * 2 + z) * 3: cell (1,0)
        // begins at index 6, with the three zeros.
        entity->TerrainData = {
            20.0f,
            20.0f,
            2,
            3,
            {0.2f, 0.8f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.1f, 0.3f, 0.6f}};
        return object;
    }));
    return root->GetComponent<game::TerrainGroundEntity>();
}

// Layer 2 has no entry on purpose of the table below: cell (1,1), which it dominates, must fall
// back to the terrain's DefaultType, Gravel.
const std::vector<game::TerrainGroundConfig> kLayers = {{"grass", 0, GroundType::Ground},
                                                        {"sand", 1, GroundType::Sand}};

struct TerrainCase {
    const char* label;
    engine::Vector3 position;
    GroundType expected;
};

class VehicleTerrainSurface : public testing::TestWithParam<TerrainCase> {};

TEST_P(VehicleTerrainSurface, DominantLayerDecides) {
    testing_support::HeadlessWorld world;
    game::TerrainGroundEntity* terrain = MakeTerrain(kLayers);
    EXPECT_EQ(terrain->GroundTypeAt(GetParam().position), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VehicleTerrainSurface,
    testing::Values(TerrainCase{"largest_weight", {101, 0, 201}, GroundType::Sand},
                    TerrainCase{"tie_takes_first", {105, 3, 215}, GroundType::Sand},
                    TerrainCase{"all_zero_reads_layer_0", {115, 0, 205}, GroundType::Ground},
                    TerrainCase{"layer_without_config", {119.9f, 0, 219.9f}, GroundType::Gravel},
                    TerrainCase{"before_the_origin", {99.5f, 0, 201}, GroundType::Gravel},
                    TerrainCase{"past_the_far_edge", {120.0f, 0, 201}, GroundType::Gravel},
                    TerrainCase{"far_outside", {-5000, 0, 90000}, GroundType::Gravel}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(VehicleTerrain, CachesOneDominantLayerPerCell) {
    testing_support::HeadlessWorld world;
    game::TerrainGroundEntity* terrain = MakeTerrain(kLayers);
    // One byte per cell in the order (0,0), (0,1), (1,0), (1,1). The tie gives 1 and the all-zero
    // cell gives 0, because a later layer must be strictly heavier to win.
    EXPECT_EQ(terrain->DominateTextures(), (std::vector<uint8_t>{1, 1, 0, 2}));
    EXPECT_FLOAT_EQ(terrain->StepX(), 10.0f);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "Dominant textures cached"));
}

TEST(VehicleTerrain, RepeatedTextureIndexIsReportedAndSkipped) {
    testing_support::HeadlessWorld world;
    game::TerrainGroundEntity* terrain =
        MakeTerrain({{"sand", 1, GroundType::Sand}, {"mud", 1, GroundType::Dirt}});
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Error,
        "[TerrainGroundDetection.GroundConfigs] The value [1] is already in the dictionary"));
    // The first entry for texture 1 survives, as with duplicate ground types, so the cell reads
    // Sand and not Dirt.
    EXPECT_EQ(terrain->GroundTypeAt({101, 0, 201}), GroundType::Sand);
}

TEST(VehicleTerrain, WithoutAlphamapEverythingIsTheDefault) {
    testing_support::HeadlessWorld world;
    GameObject* object = GameObject::Create("Bare");
    auto* terrain = object->AddComponent<game::TerrainGroundEntity>();
    // Can be set after the component is added, since the default is read at lookup time.
    // TerrainData is left untouched, and the lookup must cope with having no cells.
    terrain->DefaultType = GroundType::Desert;
    EXPECT_EQ(terrain->GroundTypeAt({0, 0, 0}), GroundType::Desert);
}

}  // namespace
}  // namespace vehicle_tests

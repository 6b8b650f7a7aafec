/*
 * Builds a game scene's start component with named templates and marked spawn points, then checks
 * which objects it creates from the saved choices and where it puts them. The fixture owns the
 * world and a Save with motorcycle 0 owned and none marked for the city. A test changes the Save
 * or the preference store first and then calls Scene(), which wires the component and spawns at
 * once. Later changes to the choices would come too late for the spawned objects, whereas the
 * police and traffic groups are handled in the frames that follow.
 */
#include "game/shell/StartGameNewScene.h"

#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell_tests {
namespace {

using engine::GameObject;

// Templates that make a bare object named after the list and index, so a test can tell which
// entry the scene made and where.
std::vector<engine::Template> Named(const std::string& kind, int count) {
    std::vector<engine::Template> list;
    for (int i = 0; i < count; ++i) {
        const std::string name = kind + "-" + std::to_string(i);
        // The lambda holds its own copy of the name, because the template is called after this
        // loop's variable is gone.
        list.emplace_back(name, [name] { return GameObject::Create(name); });
    }
    return list;
}

// The distinct x value identifies the spawn point later on. The returned pointer belongs to the
// new object and is usable only as long as that object lives.
engine::Transform* Spot(const std::string& name, float x) {
    GameObject* made = GameObject::Create(name);
    made->transform().SetPosition({x, 0.0f, 0.0f});
    return &made->transform();
}

class GameSceneStart : public testing::Test {
protected:
    static constexpr int kBikes = 8;
    static constexpr int kParkingPlaces = 6;

    void SetUp() override {
        save_ = GameObject::Create("Save")->AddComponent<game::Save>();
        save_->Status.assign(kBikes, 0);
        // Motorcycle 0 has to be owned, since it is both the usual choice and the entry that a
        // rejected choice falls back to.
        save_->Status[0] = 1;
        save_->CityBike.assign(kBikes, 0);
    }

    game::StartGameNewScene& Scene() {
        auto* start = GameObject::Create("Start")->AddComponent<game::StartGameNewScene>();
        start->Cars = Named("car", 2);
        start->Bikes = Named("bike", kBikes);
        start->SelectPlayer = Named("player", 2);
        start->LocalCar = Spot("LocalCar", 10.0f);
        start->LocalPlayer = Spot("LocalPlayer", 20.0f);
        start->LocalBike = Spot("LocalBike", 30.0f);
        // The six places lie 5 apart, at x = 100, 105 and so on up to 125, so a position tells
        // which place was used.
        for (int i = 0; i < kParkingPlaces; ++i) {
            start->LocalCityBike.emplace_back(Spot("Parking", 100.0f + 5.0f * i));
        }
        start->Destino = GameObject::Create("Destino");
        // Spawning is called directly instead of waiting for a frame, so the lists and spawn
        // points above must be filled in before it.
        start->Spawn();
        return *start;
    }

    ShellWorld shell_;
    // Set in SetUp and never deleted by the fixture; the component lives on an object in the
    // world.
    game::Save* save_ = nullptr;
};

TEST_F(GameSceneStart, MakesTheChosenCarCharacterAndMotorcycleAtTheirSpawnPoints) {
    // Without this mark motorcycle 3 would count as not owned, and bike-0 would be made instead.
    save_->Status[3] = 1;
    save_->SelectedMotorcycle = 3;
    save_->SelectedCar = 1;
    shell_.store().SetInt(game::PrefsKeys::PlayerIndex, 1);
    game::StartGameNewScene& start = Scene();
    ASSERT_TRUE(start.CreatedCar && start.CreatedPlayer && start.CreatedBike);
    EXPECT_EQ(start.CreatedCar->name(), "car-1");
    EXPECT_EQ(start.CreatedPlayer->name(), "player-1");
    EXPECT_EQ(start.CreatedBike->name(), "bike-3");
    EXPECT_FLOAT_EQ(start.CreatedCar->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(start.CreatedPlayer->transform().position().x, 20.0f);
    EXPECT_FLOAT_EQ(start.CreatedBike->transform().position().x, 30.0f);
    // The spawn point lies at height 0, so the motorcycle's height is exactly the lift added to
    // it.
    EXPECT_FLOAT_EQ(start.CreatedBike->transform().position().y, start.BikeLift);
    EXPECT_EQ(start.Destino->transform().parent(), &start.CreatedBike->transform())
        << "the marker rides with the motorcycle";
}

// Three stored indices, of which one is bad, and a part of the warning that must name it.
struct StoredChoice {
    const char* what;
    int car;
    int motorcycle;
    int player;
    const char* logged;
};

// The parameter comes in through WithParamInterface because GameSceneStart already derives from
// testing::Test; TestWithParam would add a second Test base.
class DamagedChoice : public GameSceneStart, public testing::WithParamInterface<StoredChoice> {};

// A stored index that names no entry, or a motorcycle that is not owned, gives the first entry.
TEST_P(DamagedChoice, FallsBackToTheFirstEntryWithALogLine) {
    const StoredChoice& c = GetParam();
    save_->SelectedCar = c.car;
    save_->SelectedMotorcycle = c.motorcycle;
    shell_.store().SetInt(game::PrefsKeys::PlayerIndex, c.player);
    game::StartGameNewScene& start = Scene();
    ASSERT_TRUE(start.CreatedCar && start.CreatedPlayer && start.CreatedBike);
    EXPECT_EQ(start.CreatedCar->name(), "car-0");
    EXPECT_EQ(start.CreatedPlayer->name(), "player-0");
    EXPECT_EQ(start.CreatedBike->name(), "bike-0");
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, c.logged)) << c.what;
}

// The bounds follow from the lists in Scene(): with 2 cars index 2 is the first one past the end,
// and with 8 motorcycles it is index 8. Index 5 is within the list but its Status is 0, so it is
// refused for ownership and gets a different message.
INSTANTIATE_TEST_SUITE_P(
    StoredIndices, DamagedChoice,
    testing::Values(StoredChoice{"car past the list", 2, 0, 0, "The chosen car 2"},
                    StoredChoice{"negative car", -1, 0, 0, "The chosen car -1"},
                    StoredChoice{"motorcycle past the list", 0, 8, 0, "The chosen motorcycle 8"},
                    StoredChoice{"motorcycle not owned", 0, 5, 0, "Motorcycle 5 is not owned"},
                    StoredChoice{"character past the list", 0, 0, 9, "The chosen character 9"}));

// Eight motorcycles are marked and number 2 is ridden, which leaves seven for six places. They are
// taken in index order, so bike-7 is the one left out.
TEST_F(GameSceneStart, SevenCityExtrasFillTheSixPlacesAndTheRiddenOneIsNotDoubled) {
    save_->Status.assign(kBikes, 1);
    save_->CityBike.assign(kBikes, 1);
    save_->SelectedMotorcycle = 2;
    game::StartGameNewScene& start = Scene();
    ASSERT_EQ(start.CreatedCityBikes.size(), 6u);
    std::vector<std::string> parked;
    // The ridden motorcycle is skipped without leaving its place empty: bike-3 is third in the
    // list and stands at 100 + 5 * 2 = 110.
    for (size_t i = 0; i < start.CreatedCityBikes.size(); ++i) {
        parked.push_back(start.CreatedCityBikes[i]->name());
        EXPECT_FLOAT_EQ(start.CreatedCityBikes[i]->transform().position().x,
                        100.0f + 5.0f * static_cast<float>(i))
            << "places are used in order";
    }
    EXPECT_EQ(parked, (std::vector<std::string>{"bike-0", "bike-1", "bike-3", "bike-4", "bike-5",
                                                "bike-6"}));
    EXPECT_EQ(start.Add, 6);
}

// Motorcycle 4 keeps Status 0 from SetUp and is still parked, so the city mark alone decides here,
// not ownership.
TEST_F(GameSceneStart, OnlyMarkedMotorcyclesAreParked) {
    save_->CityBike[4] = 1;
    save_->CityBike[0] = 1;
    game::StartGameNewScene& start = Scene();
    ASSERT_EQ(start.CreatedCityBikes.size(), 1u) << "the ridden motorcycle 0 is not parked too";
    EXPECT_EQ(start.CreatedCityBikes[0]->name(), "bike-4");
}

struct SwitchCase {
    const char* what;
    int stored;  // -1: never set
    bool shown;
};

class GroupSwitches : public GameSceneStart, public testing::WithParamInterface<SwitchCase> {};

TEST_P(GroupSwitches, ShowPoliceAndTrafficAsTheGaragesSwitchesSay) {
    const SwitchCase& c = GetParam();
    // For -1 neither key is written, so the component meets a store without them, which is
    // different from a stored 0.
    if (c.stored >= 0) {
        shell_.store().SetInt(game::PrefsKeys::Police, c.stored);
        shell_.store().SetInt(game::PrefsKeys::Traffic, c.stored);
    }
    game::StartGameNewScene& start = Scene();
    // The groups are assigned after Spawn() but before the first frame, and the two steps below
    // are what applies the stored switches to them.
    start.Object = GameObject::Create("Police");
    start.VehicleTraffic = GameObject::Create("Traffic");
    shell_.world().Step(2);
    EXPECT_EQ(start.Object->activeSelf(), c.shown) << c.what;
    EXPECT_EQ(start.VehicleTraffic->activeSelf(), c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(StoredSwitches, GroupSwitches,
                         testing::Values(SwitchCase{"switched on", 1, true},
                                         SwitchCase{"switched off", 0, false},
                                         SwitchCase{"never set: as the switches start", -1, true}));

}  // namespace
}  // namespace shell_tests

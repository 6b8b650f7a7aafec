/*
 * Checks the vehicle catalogue from three sides: the figures of each vehicle once built, the
 * reading of a damaged file, and how the vehicles drive. The first and the driving tests turn
 * templates into objects in a fresh headless world per vehicle, so one vehicle cannot touch the
 * next. The last test takes the whole route instead, with the choice stored in options and
 * progress, the city loaded, and the player's vehicle ridden off by key.
 */
#include "content/scenes/SceneList.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/SaveTemplate.h"
#include "content/templates/VehicleCatalogue.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/KeyCarControl.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/JsonFile.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace content_tests {
namespace {

using content::VehicleCatalogue;

// What one catalogue vehicle is when made: its engine and its weight.
struct Figures {
    bool motorcycle = false;
    float torque = 0.0f;
    float mass = 0.0f;
    float maxRpm = 0.0f;
};

// The world lives only for this call, so the figures are copied out before the vehicle goes with
// it. A template without a CarController gives the default Figures: a motorcycle then fails on its
// flag and a car on its torque of 0.
Figures Make(const engine::Template& source) {
    testing_support::HeadlessWorld world;
    engine::Object::Instantiate(content::GroundDetectionTemplate());
    engine::GameObject* made = engine::Object::Instantiate(source);
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Error, "")) << source.name();
    auto* car = made->GetComponent<game::CarController>();
    Figures figures;
    if (car != nullptr) {
        figures.motorcycle = dynamic_cast<game::BikeController*>(car) != nullptr;
        figures.torque = car->Engine.MaxMotorTorque;
        figures.maxRpm = car->Engine.MaxRPM;
        figures.mass = made->GetComponent<engine::Rigidbody>()->mass();
    }
    return figures;
}

TEST(ShowroomCatalogue, OffersFourMotorcyclesAndTwoCarsEachWithFiguresOfItsOwn) {
    const VehicleCatalogue& catalogue = VehicleCatalogue::Get();
    ASSERT_GE(catalogue.motorcycles.size(), 4u);
    ASSERT_GE(catalogue.cars.size(), 2u);
    // Sets drop duplicates, so a set as large as the list proves that all its values differ.
    // Motorcycles are told apart by torque and cars by mass, while names must differ across both
    // kinds.
    std::set<std::string> names;
    std::set<float> torques;
    for (const engine::Template& source : catalogue.MotorcycleTemplates()) {
        const Figures figures = Make(source);
        EXPECT_TRUE(figures.motorcycle) << source.name();
        names.insert(source.name());
        torques.insert(figures.torque);
    }
    EXPECT_EQ(torques.size(), catalogue.motorcycles.size()) << "each engine is its own";
    std::set<float> carMasses;
    for (const engine::Template& source : catalogue.CarTemplates()) {
        const Figures figures = Make(source);
        EXPECT_FALSE(figures.motorcycle) << source.name();
        EXPECT_GT(figures.torque, 0.0f) << source.name();
        names.insert(source.name());
        carMasses.insert(figures.mass);
    }
    EXPECT_EQ(carMasses.size(), catalogue.cars.size());
    EXPECT_EQ(names.size(), catalogue.motorcycles.size() + catalogue.cars.size())
        << "every vehicle has a name of its own";
}

// The text in what appears in failure messages, entry is the raw JSON put in the file, and field
// is the one the error must name.
struct DamagedEntry {
    const char* what;
    const char* entry;
    const char* field;
};

class DamagedCatalogue : public testing::TestWithParam<DamagedEntry> {};

TEST_P(DamagedCatalogue, LeavesTheEntryOutWithOneLineNamingTheField) {
    testing_support::TempFolder folder;
    const auto file = folder / "showroom.json";
    // A valid entry comes first, so the damaged one sits at index 1. This shows that the good
    // entry survives, and that the error gives the right position, as in "Motorcycles[1].Price".
    const nlohmann::json good = {
        {"Name", "scooter"}, {"Tuning", "vehicles/bike-scooter.json"}, {"Price", 2000}};
    nlohmann::json json = {{"Motorcycles", {good, nlohmann::json::parse(GetParam().entry)}},
                           {"Cars", nlohmann::json::array()}};
    ASSERT_TRUE(engine::JsonFile::Write(file, json).Ok());
    // The world is made before the file is read, so that its log catches the reader's errors.
    testing_support::HeadlessWorld world;
    const VehicleCatalogue read = VehicleCatalogue::Read(file);
    ASSERT_EQ(read.motorcycles.size(), 1u) << GetParam().what;
    EXPECT_EQ(read.motorcycles[0].name, "scooter");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     std::string("Motorcycles[1].") + GetParam().field))
        << GetParam().what;
    ASSERT_EQ(read.cars.size(), 1u) << "an empty car list falls back to the hatchback";
}

// Each entry has one fault. The second path starts in the vehicles folder and climbs out again, so
// a check of the prefix alone would let it through. The price cases cover a negative, a string
// that looks like a number, a value out of range and a fraction: none of them may be converted or
// rounded into a usable price.
INSTANTIATE_TEST_SUITE_P(
    Entries, DamagedCatalogue,
    testing::Values(
        DamagedEntry{"no name", R"({"Tuning": "vehicles/bike-street.json"})", "Name"},
        DamagedEntry{"a path out of the folder", R"({"Name": "x", "Tuning": "../prefs.db"})",
                     "Tuning"},
        DamagedEntry{"a path climbing out",
                     R"({"Name": "x", "Tuning": "vehicles/../../secret.json"})", "Tuning"},
        DamagedEntry{"a negative price",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "Price": -5})",
                     "Price"},
        DamagedEntry{"a price as text",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "Price": "2000"})",
                     "Price"},
        DamagedEntry{"a price beyond the money's range",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "Price": 1e12})",
                     "Price"},
        DamagedEntry{"a broken price",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "Price": 10.5})",
                     "Price"},
        DamagedEntry{"sell as text",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "Sell": "yes"})",
                     "Sell"},
        DamagedEntry{"an identifier too large",
                     R"({"Name": "x", "Tuning": "vehicles/bike-street.json", "ID": 5000})", "ID"}));

// Every catalogue vehicle on a flat ground with the player's keys: full throttle moves it away.
TEST(ShowroomCatalogue, EveryVehicleIsRidable) {
    const VehicleCatalogue& catalogue = VehicleCatalogue::Get();
    std::vector<engine::Template> every = catalogue.MotorcycleTemplates();
    for (const engine::Template& car : catalogue.CarTemplates()) {
        every.push_back(car);
    }
    // Speeds are kept in whole tenths, so 12.34 becomes 123. Two vehicles must differ by enough to
    // land in different tenths, and tiny numeric differences seldom count as a pace of their own.
    std::set<int> speeds;
    for (const engine::Template& source : every) {
        testing_support::HeadlessWorld world;
        engine::Object::Instantiate(content::GroundDetectionTemplate());
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at exactly 0. It reaches 200
        // each way, and the vehicle starts 0.5 above it.
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        engine::GameObject* made =
            engine::Object::Instantiate(source, {0.0f, 0.5f, 0.0f}, engine::Quaternions::identity);
        auto* car = made->GetComponent<game::CarController>();
        ASSERT_NE(car, nullptr) << source.name();
        // The vehicle obeys the keys only through a control component, which is added and handed
        // over here because no scene does it.
        car->SetIsPlayerVehicle(true);
        car->SetCarControl(made->AddComponent<game::KeyCarControl>());
        // Ten frames of 0.02 s give the vehicle 0.2 s to settle before the throttle opens.
        world.Step(10, 0.02);
        // One key-down event holds W until the matching key-up, so the throttle stays open for the
        // full 4 s. No frame runs after the release, so the speed checked is the one reached under
        // power.
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, true});
        world.StepSeconds(4.0, 0.02);
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, false});
        EXPECT_GT(car->CurrentSpeed(), 6.0f) << source.name();
        EXPECT_GT(made->transform().position().z, 10.0f) << source.name() << " rides forwards";
        // An up.y above 0.9 means a lean of less than about 26 degrees.
        EXPECT_GT(made->transform().up().y, 0.9f) << source.name() << " stays upright";
        speeds.insert(static_cast<int>(car->CurrentSpeed() * 10.0f));
    }
    EXPECT_EQ(speeds.size(), every.size()) << "each pulls away at a pace of its own";
}

// The parameter is true for the car and false for the motorcycle.
class CityStart : public testing::TestWithParam<bool> {};

// The garage's choice is what the city makes, and the player rides it away from the spawn.
TEST_P(CityStart, MakesTheChosenVehicleAndThePlayerRidesItAway) {
    const bool byCar = GetParam();
    const VehicleCatalogue& catalogue = VehicleCatalogue::Get();
    ASSERT_GE(catalogue.motorcycles.size(), 2u);
    ASSERT_GE(catalogue.cars.size(), 2u);
    shell_tests::ShellWorld shell;
    // Registration comes first because the city is later looked up by name to get its index.
    content::RegisterScenes();
    engine::ApplicationOptions options;
    options.vehicle = byCar ? catalogue.cars[1].name : catalogue.motorcycles[1].name;
    engine::Application::SetCurrentOptions(options);
    // The test enters the city directly without passing the start scene, so it makes the progress
    // object itself. Ownership and selection are set before the load, for the city to find them
    // when it makes the vehicle.
    game::Save* save =
        engine::Object::Instantiate(content::SaveTemplate())->GetComponent<game::Save>();
    save->Status[1] = 1;
    save->SelectedMotorcycle = 1;
    save->SelectedCar = 1;
    ASSERT_TRUE(shell.world().runtime().LoadFirstScene(engine::SceneManager::IndexOf("city")));
    shell.world().Step(3, 0.02);
    game::CarController* player = nullptr;
    for (auto* candidate : engine::Object::FindObjectsOfType<game::CarController>()) {
        if (candidate->IsPlayerVehicle()) {
            player = candidate;
        }
    }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->name(), options.vehicle);
    const engine::Vector3 start = player->transform().position();
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, true});
    shell.world().StepSeconds(3.0, 0.02);
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, false});
    // Cleared as soon as the ride is over, so that the vehicle name does not reach later tests.
    // The local options still hold it for the messages below.
    engine::Application::SetCurrentOptions({});
    EXPECT_GT(player->CurrentSpeed(), 4.0f) << options.vehicle;
    // Distance from the start is used, not z, so the check holds whichever way the spawn faces.
    EXPECT_GT(engine::Distance(player->transform().position(), start), 5.0f) << options.vehicle;
}

INSTANTIATE_TEST_SUITE_P(TheSecondMotorcycleAndTheSecondCar, CityStart, testing::Bool());

}  // namespace
}  // namespace content_tests

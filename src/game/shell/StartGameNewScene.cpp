/*
 * Turns the saved choices into live objects: an index is checked against its list, then the
 * template at that index is created at its spawn point. The scene builder may call Spawn before
 * Start does, and a flag makes the second call do nothing. The motorcycle index picked in Spawn is
 * shared: it goes to the Intermediary and tells the city extras which motorcycle to leave out.
 * Start then shows the welcome message, restores the layout and switches the two groups.
 */
#include "game/shell/StartGameNewScene.h"

#include "game/character/Intermediary.h"
#include "game/shell/HUD.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/store/Prefs.h"

namespace game {

namespace {

// `index` when it names an entry of a list of `count`, else the first entry, logged.
int Checked(int index, size_t count, const char* what) {
    // With a count of 3, the indices 0 to 2 pass; 3 and -1 both give 0.
    if (index >= 0 && static_cast<size_t>(index) < count) {
        return index;
    }
    // An empty list also gives 0, without a warning, so the result may be used as an index only
    // after a test for emptiness, as Create does.
    if (count > 0) {
        engine::Log::Warning("The chosen {} {} is not in the list of {}; the first one is used",
                             what, index, count);
    }
    return 0;
}

}  // namespace

void StartGameNewScene::Awake() {
    engine::Behaviour::Awake();
    Save = game::Save::Instance();
}

int StartGameNewScene::ChosenCar() const {
    return Checked(Save ? Save->SelectedCar : 0, Cars.size(), "car");
}

int StartGameNewScene::ChosenPlayer() const {
    return Checked(engine::Prefs::Store().GetInt(PrefsKeys::PlayerIndex, 0), SelectPlayer.size(),
                   "character");
}

int StartGameNewScene::ChosenMotorcycle() const {
    if (!Save) {
        return 0;
    }
    const int index = Checked(Save->SelectedMotorcycle, Bikes.size(), "motorcycle");
    // The game never hands the player a motorcycle that is not theirs.
    const bool owned = static_cast<size_t>(index) < Save->Status.size() &&
                       Save->Status[static_cast<size_t>(index)] == 1;
    // A Status table shorter than the index counts as not owned. With Status {1, 0, 1} a selected
    // 1 becomes 0, while 2 is kept. Index 0 is the fallback itself, so it is returned without a
    // warning whatever the table says.
    if (!owned && index != 0) {
        engine::Log::Warning("Motorcycle {} is not owned; the first one is ridden", index);
        return 0;
    }
    return index;
}

engine::GameObject* StartGameNewScene::Create(const std::vector<engine::Template>& list, int index,
                                              const engine::Transform* at, float lift) const {
    // The index is not checked again here: it must already fit the list unless the list is empty.
    if (list.empty() || at == nullptr) {
        engine::Log::Error("The game scene has no {} to create",
                           list.empty() ? "template" : "spawn point");
        return nullptr;
    }
    return engine::Object::Instantiate(list[static_cast<size_t>(index)],
                                       at->position() + engine::Vector3(0.0f, lift, 0.0f),
                                       at->rotation());
}

void StartGameNewScene::Spawn() {
    if (spawned_) {
        return;
    }
    // Set before the work, so a pass that could not create something is not repeated by Start.
    spawned_ = true;
    // Awake may have found no Save yet; the choices below depend on it, so it is looked up once
    // more.
    if (!Save) {
        Save = game::Save::Instance();
    }
    CreatedCar = Create(Cars, ChosenCar(), LocalCar.get(), CarLift);
    CreatedPlayer = Create(SelectPlayer, ChosenPlayer(), LocalPlayer.get(), 0.0f);
    const int motorcycle = ChosenMotorcycle();
    CreatedBike = Create(Bikes, motorcycle, LocalBike.get(), BikeLift);
    if (Intermediary) {
        Intermediary->BikeInt = motorcycle;
    }
    SpawnCityExtras(motorcycle);
    if (Destino && CreatedBike) {
        Destino->transform().SetParent(&CreatedBike->transform(), false);
        Destino->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        Destino->transform().SetLocalRotation(engine::Quaternions::identity);
    }
}

void StartGameNewScene::SpawnCityExtras(int selected) {
    if (!Save) {
        return;
    }
    // The two lists may differ in length; the shorter one ends the loop.
    for (size_t j = 0; j < Save->CityBike.size() && j < Bikes.size(); ++j) {
        if (Save->CityBike[j] != 1 || static_cast<int>(j) == selected) {
            continue;
        }
        // Add counts the places used, not the motorcycles looked at. With CityBike {1, 0, 1, 1},
        // motorcycle 0 selected and two places, motorcycle 2 takes place 0 and motorcycle 3 takes
        // place 1.
        if (static_cast<size_t>(Add) >= LocalCityBike.size()) {
            engine::Log::Info("Every city parking place is taken; motorcycle {} stays home", j);
            continue;
        }
        const engine::Transform* at = LocalCityBike[static_cast<size_t>(Add)].get();
        if (engine::GameObject* extra = Create(Bikes, static_cast<int>(j), at, BikeLift)) {
            CreatedCityBikes.emplace_back(extra);
        }
        // A place whose spawn point is missing is used up as well, so the next motorcycle tries
        // the following one.
        ++Add;
    }
}

void StartGameNewScene::Start() {
    engine::Behaviour::Start();
    Spawn();
    PrefabSpawner::ShowMessage(kWelcomeMessage, kWelcomeIcon);
    RestoreLayout();
    ShowGroups();
}

void StartGameNewScene::RestoreLayout() {
    if (!HUD) {
        return;
    }
    engine::PrefsStore& store = engine::Prefs::Store();
    const int count = static_cast<int>(HUD->HUDRectTransform.size());
    // Comes before Load, so that the stored layout has not been applied yet.
    HUD->SaveOriginalState();
    // The stored number of controls tells whether the layout fits: 12 stored against 14 now means
    // the old layout is replaced.
    if (store.HasKey(PrefsKeys::HudMobile) && store.GetInt(PrefsKeys::HudMobile) == count) {
        HUD->Load();
        return;
    }
    // A layout saved for another set of controls does not fit these: start from this one.
    HUD->Save();
    store.SetInt(PrefsKeys::HudMobile, count);
}

// Until the garage's switches have been set, police and traffic are on, as the switches start.
void StartGameNewScene::ShowGroups() {
    engine::PrefsStore& store = engine::Prefs::Store();
    if (Object) {
        Object->SetActive(store.GetInt(PrefsKeys::Police, 1) == 1);
    }
    if (VehicleTraffic) {
        VehicleTraffic->SetActive(store.GetInt(PrefsKeys::Traffic, 1) == 1);
    }
}

void StartGameNewScene::LateUpdate() {
    // Covers a Save that did not exist yet in Awake or Spawn; while one is held, the first test
    // ends the work.
    if (!Save && game::Save::Instance() != nullptr) {
        Save = game::Save::Instance();
        Save->Intermediary = Intermediary;
    }
}

}  // namespace game

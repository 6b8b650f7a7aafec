/*
 * Builds a simple garage screen: a panel with a title, the player's money and one button that
 * starts the ride. The builder lays the widgets out on one canvas and hands the money label and
 * the loading overlay to a behaviour on that canvas. Each frame that behaviour rewrites the label
 * from Save, and both Enter and the button end in the same Ride call.
 */
#include "content/scenes/GaragePlaceholderScene.h"

#include "content/templates/LoadingOverlay.h"
#include "content/templates/SaveTemplate.h"
#include "content/templates/ShellScreen.h"
#include "content/templates/UiBuilder.h"

#include "game/shell/Language.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MoneyFormat.h"
#include "game/shell/Save.h"
#include "game/shell/TextCatalog.h"
#include "game/shell/Translator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

constexpr int kCityScene = game::LoadingScreen::kSwitchOnScene;
constexpr const char* kTestTrackScene = "test-track";
const Color kBackground{0.07f, 0.08f, 0.11f, 1.0f};
const Color kPanelColor{0.13f, 0.15f, 0.2f, 0.95f};

// Shows the money of the run's progress and rides on when the button or Enter is pressed.
class GaragePlaceholder : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<game::LoadingScreen> Loading;

    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
            Ride();
        }
        // Looked up anew each frame, so no pointer to the save is kept. Without a save or a label,
        // the label's text stays as it was.
        const game::Save* save = game::Save::Instance();
        if (MoneyText && save != nullptr) {
            const int language = game::Language::Current();
            MoneyText->text = game::TextCatalog::Get(language, "garage.money") + ": " +
                              game::MoneyFormat::Number(save->Money, language);
        }
    }

    static bool CityIsInTheGame() { return engine::SceneManager::IsRegistered(kCityScene); }

    void Ride() {
        if (riding_) {
            return;
        }
        // Set before the load begins and not cleared again, so pressing Enter and the button
        // together, or twice, starts one load.
        riding_ = true;
        // The loading screen needs both the registered city and a live overlay. If either is
        // missing, the test track is loaded directly.
        if (CityIsInTheGame() && Loading) {
            Loading->ActiveLoading();
        } else {
            engine::SceneManager::LoadScene(kTestTrackScene);
        }
    }

private:
    bool riding_ = false;
};

}  // namespace

void BuildGaragePlaceholderScene(engine::Scene&) {
    // A save that already exists is kept, so coming back to this scene does not create a second
    // one.
    if (game::Save::Instance() == nullptr) {
        engine::Object::Instantiate(SaveTemplate());
    }
    GameObject* canvas = ShellScreen::Scene(kBackground);
    UiBuilder ui;
    auto* translator = canvas->AddComponent<game::Translator>();
    auto* screen = canvas->AddComponent<GaragePlaceholder>();

    GameObject* panel = ui.Panel("Panel", canvas, {.size = {1100, 560}}, kPanelColor)->gameObject();
    translator->AddText(ui.Label("Title", panel, {.offset = {0, 200}, .size = {1000, 90}}, "", 72,
                                 TextAnchor::MiddleCenter),
                        "garage.title");
    translator->AddText(ui.Label("Where", panel, {.offset = {0, 70}, .size = {1000, 130}}, "", 40,
                                 TextAnchor::MiddleCenter),
                        "garage.where");
    screen->MoneyText = ui.Label("Money", panel, {.offset = {0, -50}, .size = {1000, 70}}, "", 48,
                                 TextAnchor::MiddleCenter);

    // The button's callback holds a Ref and tests it before use, so a click after the behaviour is
    // destroyed does nothing.
    engine::Ref<GaragePlaceholder> ride(screen);
    ShellScreen::TranslatedButton(
        ui, panel, {.offset = {0, -180}, .size = {640, 110}}, *translator,
        GaragePlaceholder::CityIsInTheGame() ? "garage.ride.city" : "garage.ride.track", 44,
        [ride]() {
            if (ride) {
                ride->Ride();
            }
        });
    // Until this is set, Ride takes the test track even when the city is registered.
    screen->Loading = LoadingOverlay::Build(ui, canvas, *translator);
}

}  // namespace content

/*
 * Builds a test screen for the shell's pop-ups, sounds and HUD editor. The builder lays out a set
 * of dummy riding controls, gives them to the editor, and adds a behaviour that drives everything
 * from the keyboard. On start it loads the saved layout and shows two messages; after that the
 * digit keys show messages, F5 to F7 save, load and reset the layout, and F8 shows or hides the
 * editor.
 */
#include "content/scenes/ShellTestScene.h"

#include "content/templates/HudEditorTemplate.h"
#include "content/templates/InterfaceSounds.h"
#include "content/templates/PopUpTemplate.h"
#include "content/templates/ShellScreen.h"
#include "content/templates/UiBuilder.h"

#include "game/shell/HUD.h"
#include "game/shell/MessageDisplay.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/SoundManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"

#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;

const Color kBackground{0.16f, 0.2f, 0.24f, 1.0f};
const Color kControlColor{1.0f, 1.0f, 1.0f, 0.45f};
// Ten minutes, so that a message stays up while the screen is being looked at.
constexpr float kShowcaseSeconds = 600.0f;
constexpr int kPaymentMessage = 3;
constexpr int kWelcomeMessage = 4;
constexpr int kCoinIcon = 2;
constexpr int kArrowIcon = 4;
constexpr int kShowcasePayment = 2000;

// One round control: the anchor picks a corner of the canvas and the offset counts from there, so
// controls on the right have a negative x. Side is both width and height.
struct FixtureControl {
    const char* name;
    Vector2 anchor;
    Vector2 offset;
    float side;
    bool mirrored;
};

// A phone's riding controls: steering on the left, pedals and wheelie on the right.
constexpr FixtureControl kControls[] = {
    {"Left", {0, 0}, {170, 170}, 190, false},      {"Right", {0, 0}, {400, 170}, 190, true},
    {"Throttle", {1, 0}, {-170, 190}, 220, false}, {"Brake", {1, 0}, {-420, 150}, 180, false},
    {"Wheelie", {1, 0}, {-200, 440}, 170, false},  {"Camera", {1, 1}, {-120, -330}, 120, false},
};

// Creates a circle for each entry of kControls and returns their rectangles in table order, for
// the HUD editor to work on.
std::vector<engine::RectTransform*> BuildFixtureHud(const UiBuilder& ui, GameObject* canvas) {
    GameObject* root = ui.Stretched("Hud", canvas);
    std::vector<engine::RectTransform*> controls;
    for (const FixtureControl& control : kControls) {
        engine::Image* image = ui.Panel(control.name, root,
                                        {.anchor = control.anchor,
                                         .offset = control.offset,
                                         .size = {control.side, control.side}},
                                        kControlColor, engine::ShapeSprites::Circle(128));
        auto* area = dynamic_cast<engine::RectTransform*>(&image->gameObject()->transform());
        // A negative x scale flips the control, so the right steering control is the mirror image
        // of the left one.
        if (control.mirrored) {
            area->SetLocalScale({-1.0f, 1.0f, 1.0f});
        }
        controls.push_back(area);
    }
    return controls;
}

// Shows the two pop-ups once the layout is loaded, and answers the keys.
class ShellShowcase : public engine::Behaviour {
public:
    engine::Ref<game::HUD> Editor;

    void Start() override {
        if (Editor) {
            // Must come before Load, so that the state kept as the original is the built layout
            // and not the one just loaded.
            Editor->SaveOriginalState();
            Editor->Load();
        }
        Show(kPaymentMessage, kCoinIcon);
        Show(kWelcomeMessage, kArrowIcon);
    }

    void Update() override {
        for (int digit = 0; digit <= 9; ++digit) {
            // Counts on the KeyCode values from Alpha0 to Alpha9 following one another, so that
            // adding 3 gives Alpha3.
            const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit);
            if (engine::Input::GetKeyDown(key)) {
                // The digit is the message number, and the icon wraps around after five: key 7
                // shows message 7 with icon 2.
                Show(digit, digit % 5);
            }
        }
        // The digit keys above work without an editor; the function keys below need one.
        if (!Editor) {
            return;
        }
        if (engine::Input::GetKeyDown(KeyCode::F5)) {
            Editor->Save();
        } else if (engine::Input::GetKeyDown(KeyCode::F6)) {
            Editor->Load();
        } else if (engine::Input::GetKeyDown(KeyCode::F7)) {
            Editor->ResetHUD();
        } else if (engine::Input::GetKeyDown(KeyCode::F8)) {
            // Flips the object's own active flag, whatever the state of its parents.
            Editor->gameObject()->SetActive(!Editor->gameObject()->activeSelf());
        }
    }

private:
    static void Show(int message, int icon) {
        game::MessageDisplay* display = game::PrefabSpawner::ShowMessage(message, icon);
        // ShowMessage can return null, in which case there is nothing to set up and no sound is
        // played.
        if (display == nullptr) {
            return;
        }
        display->displayTime = kShowcaseSeconds;
        // The payment message alone also gets an amount and a sound, whether it comes from Start
        // or from key 3. The amount is set before SetMoneyLanguage is called.
        if (message == kPaymentMessage) {
            display->Valor = kShowcasePayment;
            display->SetMoneyLanguage();
            if (game::SoundManager* sounds = game::SoundManager::Instance()) {
                sounds->Play(game::SoundManager::kPayment);
            }
        }
    }
};

}  // namespace

void BuildShellTestScene(engine::Scene&) {
    GameObject* canvas = ShellScreen::Scene(kBackground);
    // The sound manager is reached through a single instance, so one that already exists is used
    // again.
    if (game::SoundManager::Instance() == nullptr) {
        engine::Object::Instantiate(InterfaceSoundsTemplate());
    }
    UiBuilder ui;
    // The controls are built before the editor, which takes them as its input.
    const std::vector<engine::RectTransform*> controls = BuildFixtureHud(ui, canvas);
    game::HUD* editor = BuildHudEditor(canvas, controls);
    AddPopUpLayer(canvas);
    canvas->AddComponent<ShellShowcase>()->Editor = editor;
}

}  // namespace content

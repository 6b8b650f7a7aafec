/*
 * Builds the garage menu: a showroom of vehicles and characters, and over it a canvas of controls
 * wired to the menu component. BuildGarageMenuScene prepares the save object, the showroom and the
 * shared components, then MenuBuilder adds the interface piece by piece and stores the widgets in
 * the menu, camera and advert components that work with them. A press travels through a small
 * callback to the menu, the camera rig, a switch or the loading screen. The order of the calls
 * matters, since it settles which control lies over which and which fields are ready for the next
 * step.
 */
#include "content/scenes/GarageMenuScene.h"

#include "content/scenes/GarageShowroom.h"
#include "content/templates/LoadingOverlay.h"
#include "content/templates/PopUpTemplate.h"
#include "content/templates/SaveTemplate.h"
#include "content/templates/ShellScreen.h"
#include "content/templates/UiBuilder.h"
#include "game/camera/AnimationCamera.h"
#include "game/services/LoadADS.h"
#include "game/shell/HorizontalRotation.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MenuRovanta.h"
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"
#include "game/shell/ToggleSwitchController.h"
#include "game/shell/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <iterator>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

const Color kBarColor{0.06f, 0.07f, 0.10f, 0.85f};
const Color kPanelColor{0.08f, 0.09f, 0.13f, 0.88f};
// Marks what should stand out: amounts of money, the city count, the tick in its box and the
// advert's timer.
const Color kPriceColor{0.98f, 0.86f, 0.45f, 1.0f};
const Color kFieldColor{0.92f, 0.92f, 0.90f, 1.0f};
const Color kFieldText{0.08f, 0.08f, 0.1f, 1.0f};
// The flag colours of the three languages: Brazil's green, the United States' blue, Spain's red.
const Color kFlags[] = {
    {0.0f, 0.61f, 0.23f, 1.0f}, {0.23f, 0.23f, 0.43f, 1.0f}, {0.78f, 0.04f, 0.10f, 1.0f}};
// This build's money code.
constexpr const char* kMoneyCode = "RVT-QTR-2027-XMS";

// Holds what the parts of the menu have in common while they are built. It lives only as long as
// BuildGarageMenuScene runs, so no callback may capture it; they capture Refs to scene components
// instead.
class MenuBuilder {
public:
    MenuBuilder(GameObject* canvas, game::Translator& translator, game::MenuRovanta& menu)
        : canvas_(canvas), translator_(translator), menu_(&menu) {}

    // Makes a button whose text follows the chosen language and whose press runs the action on the
    // menu. Actions receive the menu as an argument, so they need not capture it themselves.
    engine::Button* Button(GameObject* parent, const char* key, const UiPlacement& at, int font,
                           std::function<void(game::MenuRovanta&)> action) {
        // A local copy, because capturing the member would capture the builder, which is gone by
        // the time anyone presses. The check inside the callback drops presses once the menu no
        // longer exists.
        engine::Ref<game::MenuRovanta> menu = menu_;
        return ShellScreen::TranslatedButton(ui_, parent, at, translator_, key, font,
                                             [menu, action]() {
                                                 if (menu) {
                                                     action(*menu);
                                                 }
                                             });
    }

    // The text starts empty: the caller, the translator or a game component fills it in later.
    engine::Text* Label(GameObject* parent, const char* name, const UiPlacement& at, int font,
                        TextAnchor anchor = TextAnchor::MiddleLeft,
                        Color color = UiBuilder::kLabelColor) {
        return ui_.Label(name, parent, at, "", font, anchor, color);
    }

    // The key serves twice, as the object's name and as the entry the translator looks up, so
    // renaming one renames the other.
    engine::Text* Translated(GameObject* parent, const char* key, const UiPlacement& at, int font,
                             TextAnchor anchor = TextAnchor::MiddleLeft) {
        engine::Text* text = Label(parent, key, at, font, anchor);
        translator_.AddText(text, key);
        return text;
    }

    // The surface behind every control that turns the shown vehicle and lifts the camera.
    void TurntableSurface(const GarageShowroom& stage) {
        // Fully transparent and larger than the 1920-wide top bar, so drags are caught all over
        // the screen. It has to be the first thing built on the canvas, or it would lie over the
        // controls and take their presses.
        engine::Image* surface = ui_.Panel("TurntableSurface", canvas_, {.size = {4000, 4000}},
                                           {0.0f, 0.0f, 0.0f, 0.0f});
        auto* turn = surface->gameObject()->AddComponent<game::HorizontalRotation>();
        turn->Target = stage.motorcycleTurntable;
        turn->Camera = stage.camera;
        // Kept for Views, which changes the target when another view is chosen; that is why Views
        // must come after this method.
        turntable_ = turn;
    }

    void TopBar() {
        GameObject* bar =
            ui_.Panel("TopBar", canvas_,
                      {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {1920, 120}},
                      kBarColor)
                ->gameObject();
        Translated(bar, "garage.title",
                   {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {40, 0}, .size = {360, 90}},
                   56);
        // Currency sign and amount are two labels that read as one: the first ends at 500 and is
        // aligned right, the second starts at 515 and is aligned left.
        menu_->RS =
            Label(bar, "RS",
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {420, 0}, .size = {80, 80}},
                  48, TextAnchor::MiddleRight, kPriceColor);
        menu_->Money =
            Label(bar, "Money",
                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {515, 0}, .size = {420, 80}},
                  48, TextAnchor::MiddleLeft, kPriceColor);
        // The position in this list is the number passed to SetLanguage, and kFlags follows the
        // same order, so a new language has to go to the same place in both.
        const char* languages[] = {"menu.lang.pt", "menu.lang.en", "menu.lang.es"};
        for (int i = 0; i < 3; ++i) {
            // Counted from the right edge, so the last language sits outermost: the offsets are
            // -340, -190 and -40. At 130 wide, the buttons have gaps of 20 between them.
            Button(bar, languages[i],
                   {.anchor = {1, 0.5f},
                    .pivot = {1, 0.5f},
                    .offset = {-40.0f - 150.0f * static_cast<float>(2 - i), 0},
                    .size = {130, 80}},
                   40, [i](game::MenuRovanta& menu) { menu.SetLanguage(i); });
        }
        // Starts with the first flag; the menu receives the image and all the colours, so it can
        // recolour the flag when the language changes.
        menu_->Image = ui_.Panel(
            "Flag", bar,
            {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = {-500, 0}, .size = {110, 70}},
            kFlags[0]);
        menu_->FlagColors.assign(std::begin(kFlags), std::end(kFlags));
    }

    // Each view button moves the camera and gives the drag the turntable it looks at.
    void Views(const GarageShowroom& stage) {
        engine::Ref<game::AnimationCamera> rig(stage.cameraRig);
        engine::Ref<game::HorizontalRotation> turn = turntable_;
        engine::Ref<engine::Transform> bikes(stage.motorcycleTurntable);
        engine::Ref<engine::Transform> cars(stage.carTurntable);
        const char* views[] = {"menu.view.garage", "menu.view.bikes", "menu.view.cars"};
        // The buttons hang at -170, -280 and -390, and the index is also the view number given to
        // the camera rig. The last one ends at -480, which leaves room for the character button at
        // -520.
        for (int i = 0; i < 3; ++i) {
            Button(canvas_, views[i],
                   {.anchor = {0, 1},
                    .pivot = {0, 1},
                    .offset = {40, -170.0f - 110.0f * static_cast<float>(i)},
                    .size = {360, 90}},
                   40, [rig, turn, bikes, cars, i](game::MenuRovanta&) {
                       if (rig) {
                           rig->SetSelect(i);
                       }
                       if (turn) {
                           // Only view 2 turns the cars; views 0 and 1 both turn the motorcycles.
                           turn->Target = i == 2 ? cars : bikes;
                       }
                   });
        }
        // Calls Next without an argument, unlike the arrows, which pass 0 for back and 1 for
        // forward.
        Button(canvas_, "menu.character",
               {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {40, -520}, .size = {360, 90}}, 40,
               [](game::MenuRovanta& menu) { menu.Next(); });
    }

    // The arrows step through what the camera looks at (views 1 and 2).
    void Arrows(game::AnimationCamera& camera) {
        GameObject* arrows = ui_.Element(
            "Setas", canvas_,
            {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 40}, .size = {700, 120}});
        // The group goes to the camera rig rather than the menu, because it is the rig that knows
        // which view is shown. The motorcycle panel is handed over in the same way.
        camera.Setas = arrows->AddComponent<engine::CanvasGroup>();
        Button(arrows, "menu.previous", {.offset = {-230, 0}, .size = {220, 100}}, 60,
               [](game::MenuRovanta& menu) { menu.Next(0); });
        Button(arrows, "menu.next", {.offset = {230, 0}, .size = {220, 100}}, 60,
               [](game::MenuRovanta& menu) { menu.Next(1); });
    }

    // The motorcycle panel (view 1): price, the four buttons and the city-extra switch.
    void MotorcyclePanel(game::AnimationCamera& camera) {
        GameObject* panel = ui_.Panel("MotorcyclePanel", canvas_,
                                      {.anchor = {1, 0.5f},
                                       .pivot = {1, 0.5f},
                                       .offset = {-40, 0},
                                       .size = {560, 620}},
                                      kPanelColor)
                                ->gameObject();
        camera.CanvasGroup = panel->AddComponent<engine::CanvasGroup>();
        Translated(panel, "menu.price", {.offset = {0, 240}, .size = {480, 60}}, 36);
        menu_->Preços = Label(panel, "Price", {.offset = {0, 170}, .size = {480, 80}}, 56,
                              TextAnchor::MiddleLeft, kPriceColor);
        // The owned and buy buttons share this place, and the advert and sell buttons share the
        // one below. The menu gets all four by index so that it can show the fitting one of each
        // pair; two shown together would overlap.
        const UiPlacement action{.offset = {0, 60}, .size = {480, 96}};
        // This one only states that the motorcycle is owned, so its press does nothing.
        menu_->Buttons[game::MenuRovanta::kRideButton] =
            Button(panel, "menu.owned", action, 40, [](game::MenuRovanta&) {})->gameObject();
        menu_->Buttons[game::MenuRovanta::kBuyButton] =
            Button(panel, "menu.buy", action, 40, [](game::MenuRovanta& m) {
                m.Comprar();
            })->gameObject();
        menu_->Buttons[game::MenuRovanta::kAdvertButton] =
            Button(panel, "menu.advert", {.offset = {0, -50}, .size = {480, 96}}, 36,
                   [](game::MenuRovanta& m) { m.UnlockByAdvert(); })
                ->gameObject();
        menu_->Buttons[game::MenuRovanta::kSellButton] =
            Button(panel, "menu.sell", {.offset = {0, -50}, .size = {480, 96}}, 40,
                   [](game::MenuRovanta& m) { m.Sell(); })
                ->gameObject();
        CityToggle(panel);
    }

    void CityToggle(GameObject* panel) {
        GameObject* row = ui_.Element("CityBike", panel, {.offset = {0, -190}, .size = {480, 80}});
        engine::Image* box = ui_.Panel(
            "Box", row, {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {64, 64}}, kFieldColor);
        engine::Image* mark =
            ui_.Panel("Check", box->gameObject(), {.size = {44, 44}}, kPriceColor);
        // The tick lies over the box, so it must let presses through to it.
        mark->raycastTarget = false;
        Translated(row, "menu.city",
                   {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {80, 0}, .size = {340, 70}},
                   28);
        menu_->TextCityBike =
            Label(row, "CityCount", {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {56, 70}}, 40,
                  TextAnchor::MiddleRight, kPriceColor);
        auto* toggle = row->AddComponent<engine::Toggle>();
        toggle->targetGraphic = box;
        toggle->graphic = mark;
        engine::Ref<game::MenuRovanta> menu = menu_;
        // The new value is not passed on: EnableCityBike takes no argument and has to work out the
        // state itself.
        toggle->onValueChanged.Add([menu](bool) {
            if (menu) {
                menu->EnableCityBike();
            }
        });
        menu_->CityBike = toggle;
    }

    // The money code and the Christmas gift, bottom left.
    void Extras() {
        GameObject* corner = ui_.Element(
            "Extras", canvas_,
            {.anchor = {0, 0}, .pivot = {0, 0}, .offset = {40, 40}, .size = {620, 220}});
        engine::Image* frame =
            ui_.Panel("MoneyCode", corner, {.anchor = {0, 1}, .pivot = {0, 1}, .size = {400, 90}},
                      kFieldColor);
        engine::Text* typed = Label(frame->gameObject(), "Text", {.size = {370, 80}}, 36,
                                    TextAnchor::MiddleLeft, kFieldText);
        auto* field = frame->gameObject()->AddComponent<engine::InputField>();
        field->textComponent = typed;
        // Has to be at least as long as kMoneyCode, or the code could not be typed in full.
        field->characterLimit = 16;
        menu_->InputField = field;
        // Starts 20 to the right of the 400-wide field and, at 200 wide, ends exactly at the
        // corner's width of 620.
        Button(corner, "menu.code",
               {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {420, 0}, .size = {200, 90}}, 36,
               [](game::MenuRovanta& menu) { menu.SetStringSenha(); });
        Button(corner, "menu.gift", {.anchor = {0, 0}, .pivot = {0, 0}, .size = {400, 90}}, 36,
               [](game::MenuRovanta& menu) { menu.Presente(); });
    }

    // The city's police and traffic switches under the view buttons.
    void Switches() {
        // Pairs each row's text with the preference its switch works on. Another switch needs one
        // more row here and a higher loop count.
        const struct {
            const char* key;
            const char* stored;
        } rows[] = {{"menu.police", game::PrefsKeys::Police},
                    {"menu.traffic", game::PrefsKeys::Traffic}};
        for (int i = 0; i < 2; ++i) {
            // Continues the column of the view buttons: the character button ends at -610, and the
            // two rows follow at -630 and -720.
            const float y = -630.0f - 90.0f * static_cast<float>(i);
            GameObject* row = ui_.Element(
                rows[i].key, canvas_,
                {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {40, y}, .size = {360, 70}});
            Translated(row, rows[i].key,
                       {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {220, 64}}, 32);
            engine::Image* track = ui_.Panel(
                "Switch", row, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {120, 56}},
                kFieldColor);
            engine::Image* knob =
                ui_.Panel("Knob", track->gameObject(), {.size = {48, 48}}, UiBuilder::kLabelColor);
            knob->raycastTarget = false;
            auto* control = track->gameObject()->AddComponent<game::ToggleSwitchController>();
            control->Ison = rows[i].stored;
            control->handle = knob->rectTransform();
            // The knob is 48 wide, so at 30 from the middle its edge reaches 54, inside the
            // track's half width of 60. A wider knob or a narrower track needs new positions.
            control->handleOnPosition = {30.0f, 0.0f};
            control->handleOffPosition = {-30.0f, 0.0f};
            control->backgroundImage = track;
            auto* press = track->gameObject()->AddComponent<engine::Button>();
            press->targetGraphic = track;
            // These switches bypass the menu: the press goes straight to the row's own controller,
            // which is captured by Ref like the menu elsewhere.
            engine::Ref<game::ToggleSwitchController> flip(control);
            press->onClick.Add([flip] {
                if (flip) {
                    flip->Toggle();
                }
            });
        }
    }

    // Needs the loading screen as an argument, so the overlay has to be built before this button.
    void Play(game::LoadingScreen& loading) {
        engine::Ref<game::LoadingScreen> screen(&loading);
        Button(canvas_, "menu.play",
               {.anchor = {1, 0}, .pivot = {1, 0}, .offset = {-40, 40}, .size = {420, 130}}, 64,
               [screen](game::MenuRovanta& menu) {
                   // The menu acts before the loading starts; the loading screen is checked
                   // separately, since it may be gone while the menu still exists.
                   menu.iIndex();
                   if (screen) {
                       screen->ActiveLoading();
                   }
               });
    }

    // The advert panel over everything: the countdown, then the advert or why there is none.
    void AdvertPanel() {
        GameObject* veil = ui_.Stretched("AdvertPanel", canvas_);
        auto* panel = veil->AddComponent<game::LoadADS>();
        panel->canvasGroup = veil->AddComponent<engine::CanvasGroup>();
        // The panel is built along with the rest but starts invisible; LoadADS holds the group
        // through which it can be shown.
        panel->canvasGroup->alpha = 0.0f;
        GameObject* card =
            ui_.Panel("Card", veil, {.size = {1000, 420}}, kPanelColor)->gameObject();
        Translated(card, "advert.title", {.offset = {0, 130}, .size = {900, 80}}, 52,
                   TextAnchor::MiddleCenter);
        panel->timerText = Label(card, "Timer", {.offset = {0, 20}, .size = {400, 90}}, 64,
                                 TextAnchor::MiddleCenter, kPriceColor);
        // A first text for the timer, in place until LoadADS writes its own.
        panel->timerText->text = "10s";
        GameObject* progress =
            ui_.Element("Progress", card, {.offset = {0, -110}, .size = {900, 80}});
        Translated(progress, "advert.progress", {.size = {900, 80}}, 40, TextAnchor::MiddleCenter);
        GameObject* error = ui_.Element("Erro", card, {.offset = {0, -110}, .size = {900, 80}});
        Translated(error, "advert.error", {.size = {900, 80}}, 40, TextAnchor::MiddleCenter);
        // Error and progress occupy the same place on the card, so only one may show at a time,
        // and progress comes first.
        error->SetActive(false);
        panel->Progress = progress;
        panel->Erro = error;
        menu_->LoadADS = panel;
    }

private:
    UiBuilder ui_;
    GameObject* canvas_;
    game::Translator& translator_;
    engine::Ref<game::MenuRovanta> menu_;
    engine::Ref<game::HorizontalRotation> turntable_;
};

}  // namespace

void BuildGarageMenuScene(engine::Scene&) {
    // Makes the save object only when there is none yet, so opening the menu again does not add a
    // second one.
    if (game::Save::Instance() == nullptr) {
        engine::Object::Instantiate(SaveTemplate());
    }
    const GarageShowroom stage = GarageShowroom::Build();
    GameObject* canvas = ShellScreen::Interface();
    auto* translator = canvas->AddComponent<game::Translator>();
    auto* menu = canvas->AddComponent<game::MenuRovanta>();
    menu->MoneyCode = kMoneyCode;
    // The menu's lists keep the showroom's order, so a position in one matches the same position
    // in the other. The entries stay objects of the scene; the menu only refers to them.
    for (game::MotorcycleStatus* entry : stage.motorcycles) {
        menu->Motos.emplace_back(entry);
    }
    for (game::MotorcycleStatus* entry : stage.cars) {
        menu->Carros.emplace_back(entry);
    }
    for (GameObject* figure : stage.characters) {
        menu->UI.emplace_back(figure);
    }
    menu->AnimationCamera = stage.cameraRig;

    MenuBuilder build(canvas, *translator, *menu);
    // Comes before all other controls for two reasons: it must lie behind them, and Views needs
    // the turntable control it creates.
    build.TurntableSurface(stage);
    build.TopBar();
    build.Views(stage);
    build.Arrows(*stage.cameraRig);
    build.MotorcyclePanel(*stage.cameraRig);
    build.Extras();
    build.Switches();
    build.AdvertPanel();
    // The loading overlay covers the whole menu, the play control too.
    game::LoadingScreen* loading = LoadingOverlay::Build(UiBuilder(), canvas, *translator);
    // The overlay is built without the showroom, so it gets the camera rig here, before the play
    // button that starts it exists.
    loading->Camera = stage.cameraRig;
    build.Play(*loading);
    // The play button was added after the overlay and would be drawn over it, so the overlay is
    // moved back to the end: with 12 children, to index 11. Anything added to the canvas between
    // these two steps is covered as well.
    loading->Loading->transform().SetSiblingIndex(canvas->transform().childCount() - 1);
    AddPopUpLayer(canvas);
}

}  // namespace content

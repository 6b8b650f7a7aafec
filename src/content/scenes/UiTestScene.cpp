/*
 * Builds one screen that exercises the UI widgets: a button, a slider with a dial, a toggle group,
 * a text field, a draggable knob and a scrolling list. Builder has one method per widget, and each
 * creates its elements under the panel, adds the component that drives them and attaches the
 * listeners. Listeners write to the log with the prefix "ui-test:", and some also update a label
 * or image. They hold Refs or shared values and never the Builder, which is gone once
 * BuildUiTestScene returns.
 */
#include "content/scenes/UiTestScene.h"

#include "content/templates/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace content {

using namespace engine;

namespace {

const Color kPanelColor{0.12f, 0.14f, 0.18f, 1.0f};
const Color kWellColor{0.07f, 0.08f, 0.11f, 1.0f};
const Color kTrackColor{0.3f, 0.33f, 0.4f, 1.0f};
const Color kAccentColor{0.2f, 0.75f, 0.95f, 1.0f};
const Color kLabelColor{0.95f, 0.95f, 0.95f, 1.0f};
const Color kDarkLabelColor{0.1f, 0.08f, 0.05f, 1.0f};
// The canvas centre at the reference resolution: the panel's children are placed from it.
const Vector2 kReferenceCentre{960.0f, 540.0f};
// Fifteen rows of 70 make 1050 units, more than the list's height of 720, so 330 units are left to
// scroll.
constexpr int kRowCount = 15;
constexpr float kRowHeight = 70.0f;

// Moves its element by the pointer's motion, kept inside its parent.
class DraggableKnob : public Behaviour, public IDragHandler {
public:
    // Both the element and its parent must have a RectTransform, otherwise the drag is ignored.
    void OnDrag(PointerEventData& data) override {
        auto* area = dynamic_cast<RectTransform*>(&transform());
        auto* track = area ? dynamic_cast<RectTransform*>(area->parent()) : nullptr;
        if (track == nullptr) {
            return;
        }
        // Pointer motion comes in screen pixels and positions in canvas units: at a scale of 2, a
        // drag of 10 pixels moves the knob by 5 units. Without this the knob would drift away from
        // the pointer on a scaled canvas.
        const float pixelsPerUnit = track->lossyScale().x;
        // How far the centre may travel each way. A knob of 90 by 90 in a track of 440 by 200 gets
        // 175 across and 55 up or down. The element must be no larger than its parent, or the
        // clamp's limits would cross.
        const Vector2 room = (track->rect().size() - area->rect().size()) * 0.5f;
        // The limits are symmetric about zero, so this relies on the knob being anchored at the
        // middle of its track.
        const Vector2 moved = area->anchoredPosition() + data.delta / pixelsPerUnit;
        area->SetAnchoredPosition(
            {Mathf::Clamp(moved.x, -room.x, room.x), Mathf::Clamp(moved.y, -room.y, room.y)});
    }
};

struct Builder : content::UiBuilder {
    // Made once and shared by the widgets that use them.
    std::shared_ptr<Sprite> circle = ShapeSprites::Circle(128);
    std::shared_ptr<Sprite> check = ShapeSprites::Icon(IconShape::Check, 64);

    void ClickCounter(GameObject* panel) {
        // The button's centre is given in canvas coordinates while children are placed from the
        // panel's middle, hence the subtraction: a centre of (960, 540) would become an offset of
        // (0, 0).
        Image* face = Panel(
            "Button", panel,
            {.offset = ui_test::kButtonCentre - kReferenceCentre, .size = ui_test::kButtonSize},
            ui_test::kButtonColor, rounded);
        Label("Label", face->gameObject(), {.size = ui_test::kButtonSize}, "Click me", 44,
              TextAnchor::MiddleCenter, kDarkLabelColor);
        Text* count =
            Label("Clicks", panel, {.offset = {-450, 120}, .size = {480, 70}}, "Clicks: 0", 40);
        auto* button = face->gameObject()->AddComponent<Button>();
        // Held as a Ref so the listener can tell when the label is gone; the count and the log
        // carry on without it.
        Ref<Text> shown = count;
        // The count must outlive this method, and sharing it keeps one total even if the listener
        // is copied.
        auto clicks = std::make_shared<int>(0);
        button->onClick.Add([shown, clicks] {
            ++*clicks;
            Log::Info("ui-test: button clicked {} times", *clicks);
            if (Text* text = shown.get()) {
                text->text = fmt::format("Clicks: {}", *clicks);
            }
        });
    }

    // The track carries the Slider, while the fill and the handle sit in stretched areas inside it
    // and are handed to the Slider to move.
    void SliderWithFill(GameObject* panel) {
        Image* track =
            Panel("Slider", panel, {.offset = {-450, 10}, .size = {480, 36}}, kTrackColor, rounded);
        GameObject* fillArea = Stretched("Fill Area", track->gameObject());
        Image* fill = Panel("Fill", fillArea, {.size = {0, 0}}, kAccentColor, rounded);
        GameObject* handleArea = Stretched("Handle Area", track->gameObject());
        Image* handle = Panel("Handle", handleArea, {.size = {56, 20}}, kLabelColor, circle);
        auto* slider = track->gameObject()->AddComponent<Slider>();
        // The reference cast throws if the element has no RectTransform, so a wrong element shows
        // up while the scene is built.
        slider->fillRect = &dynamic_cast<RectTransform&>(fill->transform());
        slider->handleRect = &dynamic_cast<RectTransform&>(handle->transform());
        slider->targetGraphic = handle;

        Text* value = Label("Value", panel, {.offset = {-450, -50}, .size = {480, 60}}, "", 36);
        // The dark disc is 20 units wider than the dial, which leaves a rim of 10 around it and
        // shows the part not yet filled.
        Panel("Dial Back", panel, {.offset = {-450, -250}, .size = {220, 220}}, kWellColor, circle);
        Image* dial = Panel("Dial", panel, {.offset = {-450, -250}, .size = {200, 200}},
                            kAccentColor, circle);
        // The dial is drawn as a pie that starts at the top, and its fill amount follows the
        // slider's level.
        dial->type = ImageType::Filled;
        dial->fillMethod = FillMethod::Radial360;
        dial->fillOrigin = FillOrigin::RadialTop;
        Ref<Text> shown = value;
        Ref<Image> shownDial = dial;
        slider->onValueChanged.Add([shown, shownDial](float level) {
            if (Text* text = shown.get()) {
                text->text = fmt::format("Value: {:.2f}", level);
            }
            if (Image* image = shownDial.get()) {
                image->SetFillAmount(level);
            }
        });
        // Logging on release gives one line per drag instead of one for every step of the value.
        slider->onPointerRelease.Add(
            [](float level) { Log::Info("ui-test: slider released at {:.2f}", level); });
        // Set after the listeners are attached, so that they can pick up this first value too: the
        // label then reads "Value: 0.65" and the dial is 65 per cent full.
        slider->SetValue(0.65f);
    }

    void ToggleRows(GameObject* panel) {
        auto* group = Element("Quality", panel, {.offset = {120, 150}, .size = {400, 240}})
                          ->AddComponent<ToggleGroup>();
        const char* names[] = {"Baixa", "Média", "Alta"};
        for (int i = 0; i < 3; ++i) {
            // Rows sit at 80, 0 and -80; at 64 high they leave gaps of 16.
            GameObject* row = Element(names[i], group->gameObject(),
                                      {.offset = {0, 80.0f - 80.0f * i}, .size = {400, 64}});
            Image* box =
                Panel("Box", row, {.offset = {-170, 0}, .size = {56, 56}}, kTrackColor, rounded);
            Image* mark =
                Panel("Check", box->gameObject(), {.size = {44, 44}}, ui_test::kButtonColor, check);
            // The check mark lies over the box, so it lets the pointer through to what is beneath.
            mark->raycastTarget = false;
            Label("Label", row, {.offset = {50, 0}, .size = {300, 60}}, names[i], 38);
            auto* toggle = row->AddComponent<Toggle>();
            toggle->targetGraphic = box;
            toggle->graphic = mark;
            // The middle row starts out chosen. It is set quietly, before the toggle joins the
            // group and before the listener is added, so building the scene logs no choice.
            toggle->SetIsOnWithoutNotify(i == 1);
            toggle->SetGroup(group);
            const std::string name = names[i];
            toggle->onValueChanged.Add([name](bool on) {
                // Skips the notice of a toggle going off, so only the row that was picked is
                // logged.
                if (on) {
                    Log::Info("ui-test: {} chosen", name);
                }
            });
        }
    }

    void TextBox(GameObject* panel) {
        Image* frame =
            Panel("Input", panel, {.offset = {120, -90}, .size = {440, 80}}, kLabelColor, rounded);
        // The placeholder and the typed text share the same place and size, and the field is given
        // both.
        Text* placeholder = Label("Placeholder", frame->gameObject(), {.size = {400, 70}},
                                  "Escreva aqui…", 34, TextAnchor::MiddleLeft, kTrackColor);
        Text* typed = Label("Text", frame->gameObject(), {.size = {400, 70}}, "", 34,
                            TextAnchor::MiddleLeft, kDarkLabelColor);
        auto* field = frame->gameObject()->AddComponent<InputField>();
        field->textComponent = typed;
        field->placeholder = placeholder;
        // Typing stops at 24 characters.
        field->characterLimit = 24;
        field->onEndEdit.Add(
            [](const std::string& text) { Log::Info("ui-test: typed '{}'", text); });
    }

    // The knob is a child of its track because DraggableKnob takes its limits from the parent.
    void Knob(GameObject* panel) {
        Image* track = Panel("Knob Track", panel, {.offset = {120, -300}, .size = {440, 200}},
                             kWellColor, rounded);
        Image* knob = Panel("Knob", track->gameObject(), {.size = {90, 90}}, kAccentColor, circle);
        knob->gameObject()->AddComponent<DraggableKnob>();
    }

    // The view is a fixed window that clips its children, and the taller content element inside it
    // holds the rows and is what the ScrollRect moves.
    void List(GameObject* panel) {
        Image* view =
            Panel("List", panel, {.offset = {570, -60}, .size = {380, 720}}, kWellColor, rounded);
        view->gameObject()->AddComponent<RectMask2D>();
        GameObject* content = Element("Content", view->gameObject(), {.size = {0, 0}});
        auto& area = dynamic_cast<RectTransform&>(content->transform());
        // Anchored along the view's top edge with the pivot at the top, so the content takes the
        // view's width and extends downwards from the first row.
        area.SetAnchors({0, 1}, {1, 1});
        area.SetPivot({0.5f, 1.0f});
        area.SetSizeDelta({0, kRowHeight * kRowCount});
        for (int i = 0; i < kRowCount; ++i) {
            const Color shade = i % 2 == 0 ? kTrackColor : kPanelColor;
            Image* row = Panel(fmt::format("Row {}", i + 1), content, {.size = {0, kRowHeight - 6}},
                               shade, nullptr);
            auto& placed = dynamic_cast<RectTransform&>(row->transform());
            // Across the stretched width a size delta of -16 means 16 less than the content, or 8
            // free on each side.
            placed.SetAnchors({0, 1}, {1, 1});
            placed.SetPivot({0.5f, 1.0f});
            placed.SetSizeDelta({-16, kRowHeight - 6});
            // Row 0 covers -3 to -67 and row 1 starts at -73, so the gap is 6. The last row ends
            // at -1047, which leaves 3 below it, the same as above the first.
            placed.SetAnchoredPosition({0, -3.0f - kRowHeight * i});
            Label("Label", row->gameObject(), {.size = {340, kRowHeight - 6}},
                  fmt::format("Linha {}", i + 1), 34);
        }
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = &area;
        // Leaves vertical scrolling only, since the content is as wide as the view.
        scroll->horizontal = false;
    }
};

}  // namespace

void BuildUiTestScene(Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The canvas is created with a RectTransform in place of the default transform, as its
    // children are laid out against a rectangle.
    GameObject* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();

    Builder build;
    // The panel of 1600 by 980 leaves margins of 160 and 50 at the reference size of 1920 by 1080.
    GameObject* panel =
        build.Panel("Panel", canvas, {.size = {1600, 980}}, kPanelColor, build.rounded)
            ->gameObject();
    // The title has accented letters and a long dash, so it also shows whether text beyond ASCII
    // is drawn.
    build.Label("Title", panel,
                {.offset = ui_test::kTitleCentre - kReferenceCentre, .size = ui_test::kTitleSize},
                "Interface — ação, señor", 60, TextAnchor::MiddleCenter);
    build.ClickCounter(panel);
    build.SliderWithFill(panel);
    build.ToggleRows(panel);
    build.TextBox(panel);
    build.Knob(panel);
    build.List(panel);
}

}  // namespace content

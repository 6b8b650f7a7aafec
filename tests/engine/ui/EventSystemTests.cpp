/*
 * Checks which UI element receives which pointer events, and in what order, for mouse, touch and
 * scripted clicks. Recorder components append what they hear to one journal owned by the fixture,
 * and the tests compare that journal with an exact sequence. Input reaches the event system
 * through the test world, whose Step runs the queued touches. Elements are placed by a corner and
 * a size, so one at 100 with size 100 covers 100 to 200 on each axis.
 */
#include "UiTestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_testing::UiTestWorld;

// Writes every pointer event it hears as "<object>:<event>" into a shared journal.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Keeps a reference, so the journal has to outlive every recorder that writes to it.
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

protected:
    // Uses the object's name, so recorders on different objects can share one journal and still be
    // told apart.
    void Write(const std::string& event) { journal_.push_back(name() + ":" + event); }

private:
    std::vector<std::string>& journal_;
};

// Records the drags too.
class DragRecorder : public Recorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Recorder::Recorder;

    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Only the horizontal part is written, cut to a whole number; a purely vertical drag reads
        // "drag 0".
        Write("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
};

class EventRoutingTest : public testing::Test {
protected:
    // An image that records its events, at a canvas position and size.
    GameObject* Probe(const std::string& name, Vector2 position, Vector2 size = {100, 100},
                      GameObject* parent = nullptr) {
        GameObject* object = ui.CreateElement(name, position, size, parent);
        // The image gives the pointer something to hit; the recorder alone only listens.
        object->AddComponent<Image>();
        object->AddComponent<Recorder>(journal);
        return object;
    }

    // Empties the journal while returning it, so each check sees only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared first: the world's teardown still writes exits into it.
    std::vector<std::string> journal;
    UiTestWorld ui;
};

TEST_F(EventRoutingTest, DownAndUpOnOneElementClickIt) {
    Probe("A", {100, 100});
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("A:enter", "A:down", "A:up", "A:click"));
}

TEST_F(EventRoutingTest, UpGoesToThePressedElementAndNoOneIsClicked) {
    Probe("A", {100, 100});
    Probe("B", {300, 100});
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({350, 150});
    // The move to B is handled before the release, hence the exit and enter ahead of the up. A
    // still gets the up because it took the press, and no click follows because the release landed
    // on B.
    EXPECT_THAT(Take(), ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:up"));
}

TEST_F(EventRoutingTest, TwoTouchesPressTwoButtonsAtOnce) {
    int clicksA = 0;
    int clicksB = 0;
    for (auto [name, x, counter] : {std::tuple{"A", 100.0f, &clicksA}, {"B", 300.0f, &clicksB}}) {
        GameObject* button = ui.CreateElement(name, {x, 100}, {100, 100});
        button->AddComponent<Image>();
        // Captures the pointer by value, so the handler stays valid after this round of the loop
        // and counts in the local variable above.
        button->AddComponent<Button>()->onClick.Add([counter] { ++*counter; });
    }
    // Both presses wait in the queue and are handled in one step, so neither finger may take over
    // the other's state.
    ui.QueueTouch(1, {150, 150}, TouchAction::Down);
    ui.QueueTouch(2, {350, 150}, TouchAction::Down);
    ui.Step();
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(1));
    EXPECT_TRUE(ui.events().IsPointerOverGameObject(2));
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(3));
    ui.QueueTouch(1, {150, 150}, TouchAction::Up);
    ui.QueueTouch(2, {350, 150}, TouchAction::Up);
    ui.Step(2);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    // Once a finger is lifted, its id is no longer over anything.
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(1));
}

TEST_F(EventRoutingTest, FingerSlidingOffAndBackExitsAndEntersAgain) {
    Probe("A", {100, 100});
    ui.Touch(4, {150, 150}, TouchAction::Down);
    ui.Touch(4, {600, 150}, TouchAction::Move);
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(4));
    ui.Touch(4, {160, 150}, TouchAction::Move);
    ui.Touch(4, {160, 150}, TouchAction::Up);
    // Sliding off does not cancel the press: the finger comes back before lifting, so the click
    // still happens. The last exit comes from the finger going away; a mouse would go on hovering.
    EXPECT_THAT(Take(),
                ElementsAre("A:enter", "A:down", "A:exit", "A:enter", "A:up", "A:click", "A:exit"));
}

TEST_F(EventRoutingTest, DragBeginsPastTheThresholdAndReportsEachDelta) {
    GameObject* knob = ui.CreateElement("Knob", {100, 100}, {100, 100});
    knob->AddComponent<Image>();
    knob->AddComponent<DragRecorder>(journal);
    ui.PressMouse({150, 150});
    // Five units from the press are not enough to begin a drag.
    ui.MoveMouse({155, 150});
    // This move passes the threshold. The first drag reports 175 - 155 = 20, the distance from the
    // previous position and not the 25 from the press; the next one reports 182 - 175 = 7.
    ui.MoveMouse({175, 150});
    ui.MoveMouse({182, 150});
    ui.ReleaseMouse({182, 150});
    // The knob handles both the press and the drag, so dragging does not cost it the click. The
    // end of the drag comes last.
    EXPECT_THAT(Take(), ElementsAre("Knob:enter", "Knob:down", "Knob:begin", "Knob:drag 20",
                                    "Knob:drag 7", "Knob:up", "Knob:click", "Knob:end"));
}

TEST_F(EventRoutingTest, HoverOnlyEntersAndExits) {
    Probe("A", {100, 100});
    ui.MoveMouse({150, 150});
    EXPECT_TRUE(ui.events().IsPointerOverGameObject());
    ui.MoveMouse({500, 500});
    EXPECT_FALSE(ui.events().IsPointerOverGameObject());
    EXPECT_THAT(Take(), ElementsAre("A:enter", "A:exit"));
}

struct HideCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas passed in capture nothing.
    void (*hide)(GameObject& element);
};

class HiddenWhileHeldTest : public EventRoutingTest,
                            public testing::WithParamInterface<HideCase> {};

TEST_P(HiddenWhileHeldTest, HiddenOrDisabledElementGetsUpAndExitAndNoClick) {
    GameObject* element = Probe("A", {100, 100});
    ui.PressMouse({150, 150});
    GetParam().hide(*element);
    // The hidden element is noticed in this step, before the button is released. It gets its up
    // and then its exit, even when the recorder itself was disabled, and the release afterwards
    // adds nothing.
    ui.Step();
    ui.ReleaseMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("A:enter", "A:down", "A:up", "A:exit"));
}

TEST_F(EventRoutingTest, ElementHiddenWhileHeldElsewhereGetsOnlyItsUp) {
    GameObject* element = Probe("A", {100, 100});
    ui.Touch(1, {150, 150}, TouchAction::Down);
    // The exit is already delivered here, so hiding the element must not produce a second one.
    ui.Touch(1, {600, 150}, TouchAction::Move);
    element->SetActive(false);
    ui.Step();
    ui.Touch(1, {600, 150}, TouchAction::Up);
    EXPECT_THAT(Take(), ElementsAre("A:enter", "A:down", "A:exit", "A:up"));
}

TEST_F(EventRoutingTest, DraggingAListUnderAButtonLiftsTheButtonWithoutAClick) {
    GameObject* list = ui.CreateElement("List", {100, 100}, {300, 300});
    list->AddComponent<Image>();
    list->AddComponent<DragRecorder>(journal);
    // The row covers the top of the list and handles presses but no drags, so the press goes to
    // the row while the drag goes to its parent.
    Probe("Row", {0, 0}, {300, 100}, list);
    ui.PressMouse({150, 150});
    ui.MoveMouse({150, 180});
    ui.ReleaseMouse({150, 180});
    // When the list starts to drag, the row gets its up at once and loses its click. This differs
    // from the knob above, where one object handled both. The move is vertical, so the delta reads
    // 0.
    EXPECT_THAT(Take(), ElementsAre("List:enter", "Row:enter", "Row:down", "List:begin", "Row:up",
                                    "List:drag 0", "List:end"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenWhileHeldTest,
    testing::Values(HideCase{"deactivated", [](GameObject& e) { e.SetActive(false); }},
                    HideCase{"handler_disabled",
                             [](GameObject& e) { e.GetComponent<Recorder>()->SetEnabled(false); }},
                    HideCase{"parent_deactivated",
                             [](GameObject& e) {
                                 // The probe was created without a parent of its own, so this
                                 // switches off the canvas it was placed on.
                                 e.transform().parent()->gameObject()->SetActive(false);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventRoutingTest, GroupThatDoesNotBlockRaycastsLetsPointersThrough) {
    Probe("Below", {100, 100});
    // Covers exactly the same area as the first probe; being created later, it lies on top.
    GameObject* above = Probe("Above", {100, 100});
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Above:enter", "Above:down", "Above:up", "Above:click"));

    above->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Leaves the area and throws away the events of doing so, so that the next press starts with a
    // fresh enter.
    ui.MoveMouse({600, 600});
    Take();
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Below:enter", "Below:down", "Below:up", "Below:click"));
}

TEST_F(EventRoutingTest, HigherSortOrderCanvasIsHitFirst) {
    GameObject* overlay = GameObject::Create("Overlay", std::make_unique<RectTransform>());
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    Probe("Back", {100, 100});
    GameObject* front = Probe("Front", {0, 0});
    // The probe was created on the default canvas and is moved over here, after which its position
    // is set again within the new parent.
    front->transform().SetParent(&overlay->transform(), false);
    ui.RectOf(front).SetAnchoredPosition({100, 100});
    // The later canvas in the hierarchy has the higher order: it draws and takes pointers first.
    ui.PressMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Front:enter", "Front:down"));
}

TEST_F(EventRoutingTest, MaskedPartsOfAnElementAreNotHit) {
    GameObject* view = ui.CreateElement("View", {100, 100}, {100, 100});
    view->AddComponent<RectMask2D>();
    Probe("Row", {0, 0}, {300, 100}, view);
    // The row reaches from 100 to 400, but the mask shows it only up to 200, so nothing is hit at
    // 250.
    ui.MoveMouse({250, 150});
    EXPECT_FALSE(ui.events().IsPointerOverGameObject());
    ui.MoveMouse({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Row:enter"));
}

TEST_F(EventRoutingTest, EventsReachTheClosestAncestorWithAHandler) {
    GameObject* button = Probe("Button", {100, 100});
    GameObject* label = ui.CreateElement("Label", {10, 10}, {50, 50}, button);
    // The label can be hit but handles nothing, so its events go up to the button.
    label->AddComponent<Image>();
    ui.PressMouse({120, 120});
    // The label covers 110 to 160, so 190 is on the button only. Press and release still find the
    // same handler, which is what makes it a click.
    ui.MoveMouse({190, 190});
    ui.ReleaseMouse({190, 190});
    // Moving from the label onto the button itself stays inside the button.
    EXPECT_THAT(Take(), ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click"));
}

TEST_F(EventRoutingTest, NonInteractableGroupStopsButtonClicks) {
    int clicks = 0;
    GameObject* object = ui.CreateElement("Button", {100, 100}, {100, 100});
    object->AddComponent<Image>();
    object->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({150, 150});
    EXPECT_EQ(clicks, 0);
    // The flag is consulted for each click, so the same button works again without being rebuilt.
    group->interactable = true;
    ui.PressMouse({150, 150});
    ui.ReleaseMouse({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, AClickThatSwitchesTheEventSystemOffEndsTheFramesRouting) {
    GameObject* object = ui.CreateElement("Close", {100, 100}, {100, 100});
    object->AddComponent<Image>();
    object->AddComponent<Button>()->onClick.Add([this] { ui.events().SetEnabled(false); });
    Probe("Other", {300, 100});
    ui.Touch(1, {150, 150}, TouchAction::Down);
    // The release and the second finger's press are queued together, so the click handler switches
    // the system off while an event is still waiting in that step.
    ui.QueueTouch(1, {150, 150}, TouchAction::Up);
    ui.QueueTouch(2, {350, 150}, TouchAction::Down);
    ui.Step();
    EXPECT_FALSE(ui.events().enabled());
    // Switching off also forgets the pointers, including the finger that was on the button.
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(1));
    EXPECT_FALSE(ui.events().IsPointerOverGameObject(2));
    // The second finger's press came after the switch-off and is never delivered.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(EventRoutingTest, ScriptedClickPressesTheElementAtAPath) {
    Probe("A", {100, 100});
    ui.input().Inject(ClickEvent{"Canvas/A"});
    ui.Step();
    // No enter is recorded, because a scripted click moves no pointer onto the element.
    EXPECT_THAT(Take(), ElementsAre("A:down", "A:up", "A:click"));
    // A path that leads to no object is reported by the return value.
    EXPECT_FALSE(ui.events().ClickObjectAtPath("Canvas/Missing"));
}

TEST_F(EventRoutingTest, MobileRunsTakeTheMouseAsATouchOnly) {
    Probe("A", {100, 100});
    // From here on, moving the mouse without pressing must not count as hovering.
    ui.input().SetMobile(true);
    ui.MoveMouse({150, 150});
    EXPECT_FALSE(ui.events().IsPointerOverGameObject());
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace

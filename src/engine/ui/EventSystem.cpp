/*
 * Turns mouse and touch input into enter, exit, down, up, click, drag, scroll and selection calls
 * on interface elements. Each frame Update refreshes the layout and runs every pointer through
 * Process, which finds the topmost element under it and then handles hover, press, drag and
 * release in that order. What a pointer hovers, holds and drags is kept in pointers_ between
 * frames. Handlers may hide elements or disable this system midway, so state is mostly changed
 * before they are called, and isActiveAndEnabled is checked again between steps.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {

namespace {

// Lists the hit object first and its root last; without a hit the chain is empty, which
// UpdateHover takes as having left everything.
std::vector<Ref<GameObject>> ChainFrom(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
        chain.emplace_back(at->gameObject());
    }
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& entry) { return entry.get() == object; });
}

// A pressed element stops taking the pointer once it is hidden, or once none
// of its pointer handlers is switched on any more.
bool StillTakesPointer(const GameObject& pressed) {
    return pressed.activeInHierarchy() && (ExecuteEvents::CanHandle<IPointerUpHandler>(pressed) ||
                                           ExecuteEvents::CanHandle<IPointerDownHandler>(pressed) ||
                                           ExecuteEvents::CanHandle<IPointerClickHandler>(pressed));
}

}  // namespace

EventSystem* EventSystem::current() {
    return UiWorld::Get().eventSystem();
}

void EventSystem::OnEnable() {
    Behaviour::OnEnable();
    UiWorld::Get().Register(*this);
    InstallClickHandler();
}

void EventSystem::InstallClickHandler() {
    // The handler captures this, so OnDisable has to take it out again before the object can go
    // away.
    Input::System().SetClickHandler(
        [this](const std::string& path) { return ClickObjectAtPath(path); });
}

void EventSystem::OnDisable() {
    Behaviour::OnDisable();
    for (auto& [id, pointer] : pointers_) {
        ExitAll(pointer);
    }
    // Switched off by a handler in the middle of Update: the pointers go when it returns.
    if (!processing_) {
        pointers_.clear();
    }
    UiWorld::Get().Unregister(*this);
    Input::System().SetClickHandler(nullptr);
    // Once this system is unregistered, current() can name another one. Its handler has to be
    // installed anew, since the line above cleared the shared slot.
    if (EventSystem* other = current()) {
        other->InstallClickHandler();
    }
}

void EventSystem::Update() {
    if (current() != this) {
        return;
    }
    // Must come before any raycast, so that pointers are tested against up-to-date rectangles.
    UiWorld::Get().RefreshLayout();
    // While this is set, OnDisable leaves pointers_ alone, because the functions below hold
    // references and iterators into it.
    processing_ = true;
    if (!Input::IsMobilePlatform()) {
        ProcessMouse();
    }
    ProcessTouches();
    processing_ = false;
    if (!isActiveAndEnabled()) {
        pointers_.clear();
    }
}

// Walks the draw order backwards, so the first match is the one drawn on top. A graphic that is no
// raycast target, or whose groups do not block raycasts, is passed over and the one beneath it
// gets its chance.
GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    const std::vector<Graphic*> graphics = UiWorld::Get().GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        if (graphic.raycastTarget && CanvasGroup::Resolve(graphic.transform()).blocksRaycasts &&
            graphic.Raycast(screenPoint)) {
            return graphic.gameObject();
        }
    }
    return nullptr;
}

// Answers from the last raycast made for this pointer and does no new one; an id that is not being
// tracked gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.data.pointerCurrentRaycast != nullptr;
}

void EventSystem::ProcessMouse() {
    Pointer& mouse = pointers_[PointerEventData::kMouseId];
    mouse.data.pointerId = PointerEventData::kMouseId;
    Process(mouse, Input::mousePosition(), Input::GetMouseButtonDown(0),
            Input::GetMouseButtonUp(0));
    // Handlers called by Process may have disabled the system. Otherwise scrolling goes to the
    // element that Process has just found.
    if (isActiveAndEnabled()) {
        Scroll(mouse, mouse.data.pointerCurrentRaycast, Input::mouseScrollDelta());
    }
}

void EventSystem::ProcessTouches() {
    std::set<int> seen;
    for (int i = 0; i < Input::touchCount() && isActiveAndEnabled(); ++i) {
        const Touch touch = Input::GetTouch(i);
        seen.insert(touch.fingerId);
        const bool began = touch.phase == TouchPhase::Began;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A touch is only followed from its beginning. One already down when the system was
        // enabled has no entry and is ignored until that finger begins a new touch.
        if (!began && !pointers_.contains(touch.fingerId)) {
            continue;
        }
        Pointer& pointer = pointers_[touch.fingerId];
        pointer.data.pointerId = touch.fingerId;
        if (began) {
            // Starting from the touch's own position makes the first delta zero instead of a jump
            // from the default position.
            pointer.data.position = touch.position;
        }
        Process(pointer, touch.position, began, ended);
        if (ended) {
            ExitAll(pointer);
            pointers_.erase(touch.fingerId);
        }
    }
    // A finger that vanished without reporting its end lifts where it was.
    for (auto it = pointers_.begin(); it != pointers_.end() && isActiveAndEnabled();) {
        if (it->first == PointerEventData::kMouseId || seen.contains(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, nullptr);
        ExitAll(it->second);
        it = pointers_.erase(it);
    }
}

// Press and release are both handled in one call, so a tap that begins and ends within a single
// frame still clicks. Hover is updated before the press, so an element hears the pointer enter
// before it hears it go down.
void EventSystem::Process(Pointer& pointer, Vector2 position, bool pressed, bool released) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    CancelIfPressGone(pointer);
    GameObject* hit = RaycastTopmost(position);
    data.pointerCurrentRaycast = hit;
    // Each step's handlers may switch the event system off; what follows is then dropped.
    UpdateHover(pointer, hit);
    if (pressed && !pointer.held && isActiveAndEnabled()) {
        Press(pointer, hit);
    }
    if (pointer.held && isActiveAndEnabled()) {
        ProcessDrag(pointer);
    }
    if (released && pointer.held && isActiveAndEnabled()) {
        Release(pointer, hit);
    }
}

void EventSystem::CancelIfPressGone(Pointer& pointer) {
    if (!pointer.held) {
        return;
    }
    GameObject* pressed = pointer.press.get();
    if (pressed == nullptr || StillTakesPointer(*pressed)) {
        return;
    }
    // Lifted first, then left if the pointer was over it: a hidden control
    // never stays held nor hovered.
    PointerEventData& data = pointer.data;
    // The press is cleared before the handler runs, so a later Release sends no second pointer-up.
    // The pointer stays held and keeps its drag target, so a drag can go on after the pressed
    // element is hidden.
    pointer.press.Reset();
    pointer.click.Reset();
    data.pointerPress = nullptr;
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IPointerUpHandler>(
        pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); }, true);
    if (Contains(pointer.hovered, pressed)) {
        // Taken out of the list so that the UpdateHover that follows does not send the exit again.
        std::erase_if(pointer.hovered,
                      [pressed](const Ref<GameObject>& entry) { return entry.get() == pressed; });
        ExecuteEvents::Execute<IPointerExitHandler>(
            pressed, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); }, true);
    }
}

// Compares the old chain with the new one and tells only the objects that differ. Moving from one
// button to its neighbour in the same panel sends an exit to the first and an enter to the second,
// while the panel hears nothing. Exits run from the innermost object outwards, enters from the
// outermost inwards.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit) {
    // Handlers may move this pointer again (by switching the event system
    // off), so the lists walked here are this call's own copies.
    const std::vector<Ref<GameObject>> previous = std::exchange(pointer.hovered, ChainFrom(hit));
    const std::vector<Ref<GameObject>> chain = pointer.hovered;
    PointerEventData& data = pointer.data;
    for (const Ref<GameObject>& old : previous) {
        GameObject* object = old.get();
        if (object == nullptr || Contains(chain, object)) {
            continue;
        }
        // A hidden element still hears that the pointer left it.
        ExecuteEvents::Execute<IPointerExitHandler>(
            object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); },
            !object->activeInHierarchy());
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!Contains(previous, it->get())) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                it->get(), [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        }
    }
}

void EventSystem::ExitAll(Pointer& pointer) {
    UpdateHover(pointer, nullptr);
}

void EventSystem::Press(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    // Reset before the down handler is called, so a value set by that handler holds for the whole
    // press.
    data.useDragThreshold = true;
    SelectFor(hit);
    // The three roles can fall to different objects: for a button inside a draggable list, the
    // button may take the down and the click while the list takes the drag.
    GameObject* down = ExecuteEvents::FindHandlerInHierarchy<IPointerDownHandler>(hit);
    GameObject* click = ExecuteEvents::FindHandlerInHierarchy<IPointerClickHandler>(hit);
    GameObject* drag = ExecuteEvents::FindHandlerInHierarchy<IDragHandler>(hit);
    pointer.held = true;
    // An element that handles clicks but not downs still counts as pressed, so CancelIfPressGone
    // can watch it too.
    pointer.press = down ? down : click;
    pointer.click = click;
    pointer.drag = drag;
    data.pointerPress = pointer.press.get();
    data.pointerDrag = drag;
    ExecuteEvents::Execute<IPointerDownHandler>(
        down, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = pointer.drag.get();
    if (drag == nullptr) {
        return;
    }
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = data.useDragThreshold ? dragThreshold : 0.0f;
        // Squared lengths are compared to avoid a root. With a threshold of 10, a move of (6, 7)
        // gives 85 against 100 and waits, while (6, 8) gives exactly 100 and starts the drag. The
        // zero test is needed for a threshold of 0, where a pointer at rest would otherwise start
        // dragging.
        if (moved == Vector2(0.0f) ||
            moved.x * moved.x + moved.y * moved.y < threshold * threshold) {
            return;
        }
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Dragging something else than what was pressed (a list under a
        // button) takes the press away: the button lifts and is not clicked.
        if (GameObject* pressed = pointer.press.get(); pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            pointer.press.Reset();
            data.pointerPress = nullptr;
            // The click target itself is kept, so this flag is what stops Release from clicking
            // it.
            data.eligibleForClick = false;
        }
    }
    // Also reached in the frame the drag begins, so the movement that crossed the threshold is
    // reported right after OnBeginDrag. A pointer held still sends nothing.
    if (data.delta != Vector2(0.0f)) {
        ExecuteEvents::Execute<IDragHandler>(drag,
                                             [&](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

// Sends up, then click, then end of drag, and clears the press state only afterwards, so that
// these handlers can still read it from the event data.
void EventSystem::Release(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    GameObject* pressed = pointer.press.get();
    ExecuteEvents::Execute<IPointerUpHandler>(
        pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Read only after the up handler has run, since that handler may have destroyed the object.
    GameObject* click = pointer.click.get();
    // The release must lead to the same click handler as the press, though it may land on a
    // different child of it. Dragging the pressed object itself leaves it eligible, so a click can
    // still follow.
    if (data.eligibleForClick && click != nullptr &&
        ExecuteEvents::FindHandlerInHierarchy<IPointerClickHandler>(hit) == click) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            click, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(
            pointer.drag.get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    pointer.held = false;
    pointer.press.Reset();
    pointer.click.Reset();
    pointer.drag.Reset();
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::Scroll(Pointer& pointer, GameObject* hit, Vector2 scrollDelta) {
    if (scrollDelta == Vector2(0.0f)) {
        return;
    }
    pointer.data.scrollDelta = scrollDelta;
    ExecuteEvents::Execute<IScrollHandler>(
        ExecuteEvents::FindHandlerInHierarchy<IScrollHandler>(hit),
        [&](IScrollHandler& handler) { handler.OnScroll(pointer.data); });
    // The pointer data lives on between frames, so the delta is cleared to keep later events from
    // carrying it.
    pointer.data.scrollDelta = Vector2(0.0f);
}

// Pressing something without a selectable object clears the current selection.
void EventSystem::SelectFor(GameObject* hit) {
    SetSelectedGameObject(ExecuteEvents::FindHandlerInHierarchy<ISelectHandler>(hit));
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = selected_.get();
    if (previous == selected) {
        return;
    }
    // Stored before either handler runs, so a handler that asks for the selection, or changes it,
    // works from the new one.
    selected_ = selected;
    ExecuteEvents::Execute<IDeselectHandler>(
        previous, [](IDeselectHandler& handler) { handler.OnDeselect(); }, true);
    ExecuteEvents::Execute<ISelectHandler>(selected,
                                           [](ISelectHandler& handler) { handler.OnSelect(); });
}

// Plays a whole click on the named object with a temporary pointer, leaving the tracked ones
// alone. No raycast is made, so an element covered by another is still clicked. Press and Release
// get the same target, so both look up the same click handler. True means that an active object
// was found, not that anything handled the click.
bool EventSystem::ClickObjectAtPath(const std::string& path) {
    GameObject* target = GameObject::Find(path);
    if (target == nullptr || !target->activeInHierarchy()) {
        return false;
    }
    UiWorld::Get().RefreshLayout();
    Pointer pointer;
    if (const auto* area = dynamic_cast<const RectTransform*>(&target->transform())) {
        // Handlers that read the position see the middle of the element; a target without a
        // RectTransform leaves it at its default.
        pointer.data.position = area->LocalPointToScreenPoint(area->rect().center());
    }
    pointer.data.pointerCurrentRaycast = target;
    Press(pointer, target);
    Release(pointer, target);
    return true;
}

}  // namespace engine

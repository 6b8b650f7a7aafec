#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Graphic;

// Routes the pointers to the interface once a frame: the mouse (id −1, not
// in the phone simulation, where it arrives as a touch) and every touch by
// its id. Each pointer is cast against the raycast targets of every canvas,
// top-most canvas and last-drawn element first, and the handlers of the hit
// element (or its closest ancestor with one) hear enter, exit, down, up
// (always on the element that got the down), click (down and up on the same
// element), begin drag, drag and end drag.
class EventSystem : public Behaviour {
public:
    // The event system enabled last, or null.
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 10.0f;

    // True while the pointer is over a raycast target of the interface.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId) const;
    // The top-most raycast target under a screen point, or null.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;

    // The element with the keyboard's focus.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);

    // Presses and releases the element at a hierarchy path as a pointer on its
    // centre would (the input scripts' clicks). False when no active element is there.
    bool ClickObjectAtPath(const std::string& path);

private:
    struct Pointer {
        PointerEventData data;
        // The element under the pointer and its ancestors, deepest first.
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        bool held = false;
    };

    void InstallClickHandler();
    void ProcessMouse();
    void ProcessTouches();
    void Process(Pointer& pointer, Vector2 position, bool pressed, bool released);
    void CancelIfPressGone(Pointer& pointer);
    void UpdateHover(Pointer& pointer, GameObject* hit);
    void ExitAll(Pointer& pointer);
    void Press(Pointer& pointer, GameObject* hit);
    void ProcessDrag(Pointer& pointer);
    void Release(Pointer& pointer, GameObject* hit);
    void Scroll(Pointer& pointer, GameObject* hit, Vector2 scrollDelta);
    void SelectFor(GameObject* hit);

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool processing_ = false;
};

}  // namespace engine

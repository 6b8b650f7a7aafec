/*
 * Lets the player move and resize the on-screen controls and keeps the result in a file.
 * OnPointerDown selects an element, and OnDrag, OnScroll and HandlePinch then act on that
 * selection. Entries in RectTransform, HUDRectTransform, the original state and the saved data
 * belong together by index. Dragging and scaling touch the edited elements; Apply, used by Load
 * and ResetHUD, also copies them to the live ones. SaveOriginalState must have run before ResetHUD
 * has a layout to restore.
 */
#include "game/shell/HUD.h"

#include "game/shell/HUDData.h"
#include "game/shell/HUDScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

engine::Vector3 LayoutPosition(const engine::RectTransform& element) {
    // Positions are saved with three components, so z is filled with 0; Apply reads back only x
    // and y.
    const engine::Vector2 anchored = element.anchoredPosition();
    return {anchored.x, anchored.y, 0.0f};
}

engine::RectTransform* ParentRect(const engine::RectTransform& element) {
    // The result is null both for an element without a parent and for a parent that is not a
    // RectTransform, so each caller tests it.
    return dynamic_cast<engine::RectTransform*>(element.parent());
}

// A scale component times a factor, within the limits of its own sign: a mirrored control
// stays mirrored whatever the factor.
float Scaled(float from, float factor) {
    // A negative factor counts as 0, so it cannot flip the control. From -1 with factor 1.5 the
    // magnitude is 1.5 and the result -1.5, if the limits allow it.
    const float magnitude = std::fabs(from) * std::max(factor, 0.0f);
    const float kept = HUDScale::Clamp(magnitude);
    return from < 0.0f ? -kept : kept;
}

bool IsEnding(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

std::filesystem::path HUD::SaveFile() {
    return engine::Paths::DataFolder() / SaveFileName;
}

void HUD::Start() {
    // A filled list means the defaults are already recorded; taking them again could store an
    // edited layout as the original.
    if (originalPositions.empty()) {
        SaveOriginalState();
    }
}

void HUD::Update() {
    HandlePinch();
}

void HUD::OnPointerDown(engine::PointerEventData& data) {
    engine::GameObject* pressed = data.pointerCurrentRaycast;
    if (pressed == nullptr || IsInsideButton(pressed)) {
        return;
    }
    engine::RectTransform* element = EditableUnder(pressed);
    if (element == nullptr) {
        return;
    }
    engine::Vector2 pointer{0.0f};
    // The conversion is tried before any state changes, so a failure keeps the previous selection
    // and offset.
    if (!PointerInParent(*element, data.position, pointer)) {
        return;
    }
    isDragging = true;
    draggedRectTransform = element;
    // The distance to the finger is kept so the element does not jump under it: an element at 100
    // pressed at 90 gives 10, and moving the finger to 200 puts it at 210.
    offset = element->anchoredPosition() - pointer;
    data.useDragThreshold = false;
}

void HUD::OnDrag(engine::PointerEventData& data) {
    engine::RectTransform* element = draggedRectTransform.get();
    engine::Vector2 pointer{0.0f};
    // A pinch blocks dragging, otherwise the first finger would move the element while both are
    // scaling it.
    if (element == nullptr || isPinching || !PointerInParent(*element, data.position, pointer)) {
        return;
    }
    element->SetAnchoredPosition(pointer + offset);
    KeepOnSurface(*element);
}

void HUD::OnScroll(engine::PointerEventData& data) {
    engine::RectTransform* element = draggedRectTransform.get();
    if (element == nullptr || !std::isfinite(data.scrollDelta.y)) {
        return;
    }
    // Scrolling multiplies the current scale, so steps compound, whereas a pinch works from the
    // scale it began with.
    Scale(*element, element->localScale(), 1.0f + data.scrollDelta.y * kScrollStep);
}

void HUD::HandlePinch() {
    engine::RectTransform* element = draggedRectTransform.get();
    if (engine::Input::touchCount() != 2 || element == nullptr) {
        isPinching = false;
        return;
    }
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float distance = glm::distance(first.position, second.position);
    // A new touch restarts the measurement, so distance and scale are always taken in the same
    // frame.
    if (first.phase == engine::TouchPhase::Began || second.phase == engine::TouchPhase::Began) {
        // Fingers that start on one spot give no ratio to scale by.
        isPinching = distance >= kMinPinchDistance;
        initialPinchDistance = distance;
        initialScale = element->localScale();
    } else if (IsEnding(first.phase) || IsEnding(second.phase)) {
        isPinching = false;
    } else if (isPinching && (first.phase == engine::TouchPhase::Moved ||
                              second.phase == engine::TouchPhase::Moved)) {
        // The ratio is taken against the start of the pinch, not the last frame: fingers going
        // from 100 to 150 apart give 1.5 times initialScale. isPinching guarantees that the
        // divisor was at least kMinPinchDistance.
        Scale(*element, initialScale, distance / initialPinchDistance);
    }
}

void HUD::Scale(engine::RectTransform& element, engine::Vector3 from, float factor) const {
    if (!std::isfinite(factor)) {
        return;
    }
    element.SetLocalScale({Scaled(from.x, factor), Scaled(from.y, factor), element.localScale().z});
}

engine::RectTransform* HUD::EditableUnder(engine::GameObject* pressed) const {
    // Climbing from the pressed object towards the root lets a press on a child, such as an icon,
    // select its nearest editable ancestor. Empty entries never match, because at is not null
    // inside the loop.
    for (engine::Transform* at = &pressed->transform(); at != nullptr; at = at->parent()) {
        for (const auto& editable : RectTransform) {
            if (editable.get() == at) {
                return editable.get();
            }
        }
    }
    return nullptr;
}

bool HUD::IsInsideButton(const engine::GameObject* pressed) {
    return pressed->GetComponentInParent<engine::Button>() != nullptr;
}

bool HUD::PointerInParent(const engine::RectTransform& element, engine::Vector2 screenPoint,
                          engine::Vector2& local) const {
    const engine::RectTransform* parent = ParentRect(element);
    return parent != nullptr && parent->ScreenPointToLocalPoint(screenPoint, local);
}

void HUD::KeepOnSurface(engine::RectTransform& element) const {
    const engine::RectTransform* parent = ParentRect(element);
    if (parent == nullptr) {
        return;
    }
    const engine::Rect area = parent->rect();
    const engine::Vector3 at = element.localPosition();
    const engine::Vector2 kept{std::clamp(at.x, area.xMin(), area.xMax()),
                               std::clamp(at.y, area.yMin(), area.yMax())};
    // The limit is found in local coordinates but applied as a shift of the anchored position,
    // since the two may have different origins. With a right edge of 400, a local x of 430 and an
    // anchored x of 30, the anchored x becomes 0. Only the element's position is held inside, not
    // its edges.
    if (kept.x != at.x || kept.y != at.y) {
        element.SetAnchoredPosition(element.anchoredPosition() + kept -
                                    engine::Vector2(at.x, at.y));
    }
}

bool HUD::IsOnSurface(const engine::RectTransform& element) const {
    const engine::RectTransform* parent = ParentRect(element);
    // Without a parent rectangle there is nothing to measure against, so the element passes.
    if (parent == nullptr) {
        return true;
    }
    const engine::Rect area = parent->rect();
    const engine::Vector3 at = element.localPosition();
    // A NaN coordinate fails these comparisons and so counts as off the surface, which makes Load
    // fall back to the defaults.
    return at.x >= area.xMin() && at.x <= area.xMax() && at.y >= area.yMin() && at.y <= area.yMax();
}

void HUD::SaveOriginalState() {
    originalPositions.clear();
    originalScales.clear();
    for (const auto& element : RectTransform) {
        // An empty entry still gets a placeholder, because skipping it would shift the later
        // controls to the wrong index. Save does the same.
        originalPositions.push_back(element ? LayoutPosition(*element) : engine::Vector3(0.0f));
        originalScales.push_back(element ? element->localScale() : engine::Vector3(1.0f));
    }
}

bool HUD::Save() {
    HUDData data;
    for (const auto& element : RectTransform) {
        data.positions.push_back(element ? LayoutPosition(*element) : engine::Vector3(0.0f));
        data.scales.push_back(element ? element->localScale() : engine::Vector3(1.0f));
    }
    return data.WriteFile(SaveFile());
}

bool HUD::Load() {
    const std::filesystem::path file = SaveFile();
    std::error_code status;
    // This separates a file that exists but cannot be used, which resets the layout, from no file
    // at all, which leaves the layout untouched. The error_code overload reports failure without
    // throwing.
    const bool exists = std::filesystem::exists(file, status);
    std::optional<HUDData> data = HUDData::ReadFile(file);
    if (!data) {
        if (exists) {
            ResetHUD();
        }
        return false;
    }
    // The data has to be applied before it can be judged, because IsOnSurface reads the elements
    // themselves. One control off the surface rejects the whole layout, and ResetHUD also goes
    // through Apply, so the live copies are put back too.
    Apply(*data);
    // Whether a control is on the screen is judged on the screen's current size.
    engine::UiWorld::Get().RefreshLayout();
    for (const auto& element : RectTransform) {
        if (element && !IsOnSurface(*element)) {
            engine::Log::Warning("{} puts '{}' off the screen; the default layout is used",
                                 file.string(), element->gameObject()->name());
            ResetHUD();
            return false;
        }
    }
    return true;
}

void HUD::Apply(const HUDData& data) {
    for (size_t k = 0; k < RectTransform.size(); ++k) {
        engine::RectTransform* element = RectTransform[k].get();
        if (element == nullptr) {
            continue;
        }
        // Lists of another length are accepted: three saved positions for five controls leave the
        // last two where they are.
        if (k < data.positions.size()) {
            element->SetAnchoredPosition({data.positions[k].x, data.positions[k].y});
        }
        if (k < data.scales.size()) {
            element->SetLocalScale(data.scales[k]);
        }
        CopyToLive(k);
    }
}

void HUD::ResetHUD() {
    // If no original state was recorded, both lists are empty and Apply merely copies the current
    // layout to the live controls.
    HUDData original{originalPositions, originalScales};
    Apply(original);
}

void HUD::CopyToLive(size_t k) {
    const engine::RectTransform* element = RectTransform[k].get();
    // The live list may be shorter or have gaps; such a control is edited without a live
    // counterpart.
    engine::RectTransform* live = k < HUDRectTransform.size() ? HUDRectTransform[k].get() : nullptr;
    if (element == nullptr || live == nullptr) {
        return;
    }
    live->SetAnchoredPosition(element->anchoredPosition());
    live->SetLocalScale(element->localScale());
}

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

#include <set>

namespace engine {

class Graphic;

// The tints of a selectable's states, multiplied into its target graphic.
struct ColorBlock {
    Color normalColor = Colors::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    // Seconds (unscaled) a change of tint takes; 0 switches at once.
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets a pointer operates: it tracks hover and press, and
// tints the target graphic for the state it is in.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool interactable = true;
    // The graphic tinted for the state; the object's own graphic by default.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable itself and inside canvas groups that allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    bool isPointerDown() const { return !pointersDown_.empty(); }

private:
    Color TargetTint() const;
    void ApplyTint(bool instant);

    // By pointer id: two fingers on one control hold it until both lift.
    std::set<int> pointersInside_;
    std::set<int> pointersDown_;
    Color tint_ = Colors::white;
};

}  // namespace engine

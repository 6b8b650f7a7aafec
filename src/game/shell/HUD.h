#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

#include <filesystem>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

struct HUDData;

// The on-screen layout editor. It sits on the editor's surface, over editable copies
// (`RectTransform`) of the live on-screen controls (`HUDRectTransform`, same order): the player
// drags a copy to a new place and resizes it with the mouse wheel or a two-finger pinch. The
// layout is saved to HUDSave.json in the data folder and restored from it; loading or resetting
// moves the live controls too.
//
// A control never leaves the surface: a drag stops its centre at the edge, and a saved layout
// that would put one off the screen, or holds anything but sane numbers, is not used.
class HUD : public engine::Behaviour,
            public engine::IPointerDownHandler,
            public engine::IDragHandler,
            public engine::IScrollHandler {
public:
    static constexpr const char* SaveFileName = "HUDSave.json";
    // A pinch whose fingers start closer than this (pixels) cannot give a ratio.
    static constexpr float kMinPinchDistance = 1.0f;
    static constexpr float kScrollStep = 0.1f;

    std::vector<engine::Ref<engine::RectTransform>> RectTransform;
    std::vector<engine::Ref<engine::RectTransform>> HUDRectTransform;
    bool isDragging = false;
    engine::Ref<engine::RectTransform> draggedRectTransform;
    engine::Vector2 offset{0.0f};
    bool isPinching = false;
    float initialPinchDistance = 0.0f;
    engine::Vector3 initialScale{1.0f};
    std::vector<engine::Vector3> originalPositions;
    std::vector<engine::Vector3> originalScales;

    static std::filesystem::path SaveFile();

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;

    void SaveOriginalState();
    // False when the file could not be written.
    bool Save();
    // False when there was no usable layout; a damaged one leaves the default layout.
    bool Load();
    void ResetHUD();

private:
    engine::RectTransform* EditableUnder(engine::GameObject* pressed) const;
    static bool IsInsideButton(const engine::GameObject* pressed);
    bool PointerInParent(const engine::RectTransform& element, engine::Vector2 screenPoint,
                         engine::Vector2& local) const;
    void KeepOnSurface(engine::RectTransform& element) const;
    bool IsOnSurface(const engine::RectTransform& element) const;
    void Scale(engine::RectTransform& element, engine::Vector3 from, float factor) const;
    void Apply(const HUDData& data);
    void CopyToLive(size_t k);
    void HandlePinch();
};

}  // namespace game

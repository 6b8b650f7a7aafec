#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CameraController;
class Intermediary;

// The game scene's pause and settings panel: the on-screen control layout (0..4), the manual
// gearbox, the look sensitivity, the camera's reach, the controls' opacity, the camera styles,
// and the way back to the menu. Every setting takes effect at once and is stored when a slider
// is let go or a switch changes. Stored values are read back within their sliders' ranges.
class GameMenu : public engine::Behaviour {
public:
    static constexpr int kLayouts = 5;
    static constexpr int kWheelieFreeLayout = 1;
    static constexpr float kLongPressSeconds = 1.5f;
    static constexpr int kLongPressVibration = 60;
    static constexpr int kMenuScene = 0;

    std::vector<engine::Ref<engine::GameObject>> Controles;
    engine::Ref<engine::GameObject> Wheelie;
    engine::Ref<engine::GameObject> Manual;
    std::vector<engine::Ref<engine::GameObject>> Objetos;
    int SelectedIndex = 0;
    bool B = false;
    int A = 0;
    engine::Ref<engine::Slider> SliderSensibilidade;
    engine::Ref<engine::Text> SensibilidadeText;
    engine::Ref<engine::Slider> SliderAlpha;
    engine::Ref<engine::Text> AlphaController;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Slider> Visualização;
    engine::Ref<engine::Text> VisualizaçãoText;
    // The layout's name, shown between the arrows.
    engine::Ref<engine::Text> LayoutText;
    bool BoolController = false;
    bool PrimeirapessoaV2 = false;
    bool NewCameraFixa = false;
    bool Click = false;
    bool Pause = false;
    float TimeController = 0.0f;
    engine::Ref<game::CameraController> CameraController;
    engine::Ref<game::Intermediary> Intermediary;

    // The stored settings into the sliders and switches (before the first frame).
    void ReadSettings();
    void Start() override;
    void OnEnable() override;

    void SetController(bool next);
    void EnableManual();
    void Enable(const std::string& index);
    void SetAudio(int i);
    void VisualizaçãoSlider();
    void SetValueSliderAlpha();
    void SensibilidadeSlider();
    void UpSliderVisualização();
    void UpSliderAlpha();
    void UpSliderSensibilidade();
    void SetFixedCamera(int i);
    void SetCameraV2(int i);
    void FixedCamera(int i);
    // One frame of the long press (driven from outside: the panel may be hidden).
    void TickLongPress(float dt);
    void SaveToggles();
    void Scene();

private:
    void ApplyLayout();
    bool OnVehicle() const;
};

}  // namespace game

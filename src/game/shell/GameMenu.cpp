/*
 * Keeps each setting's stored preference, its member or slider, and the text or object that shows
 * it in step. ReadSettings carries the store into the sliders and camera switches, while OnEnable
 * reads the control layout and hands it to ApplyLayout, which also re-reads the gearbox switch.
 * The slider methods without the Up prefix refresh labels and opacity, and those with it write to
 * the store. SaveToggles then flushes the store to disk.
 */
#include "game/shell/GameMenu.h"

#include "game/character/Intermediary.h"
#include "game/control/touch/ControlScheme.h"
#include "game/control/PlayerController.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/SoundManager.h"
#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/services/VibrationService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

engine::PrefsStore& Store() {
    return engine::Prefs::Store();
}

// A stored value that the slider can show: within its range, else the slider keeps its own.
void ReadInto(engine::Slider* slider, float stored) {
    // NaN would pass through std::clamp, because comparisons with it are false, so non-finite
    // values are refused first. A stored 250 on a slider from 1 to 100 becomes 100.
    if (slider != nullptr && std::isfinite(stored)) {
        slider->SetValue(std::clamp(stored, slider->minValue(), slider->maxValue()));
    }
}

std::string OneDecimal(float value) {
    // Rounding to whole tenths before splitting carries into the integer part: 0.96 gives 10
    // tenths and prints as 1.0.
    const int tenths = static_cast<int>(std::lround(value * 10.0f));
    return std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10));
}

}  // namespace

void GameMenu::ReadSettings() {
    if (Visualização) {
        // The key holds an integer, so the slider's own value is cut to a whole number when it
        // serves as the default.
        ReadInto(Visualização.get(),
                 static_cast<float>(Store().GetInt(PrefsKeys::CameraReach,
                                                   static_cast<int>(Visualização->value()))));
    }
    if (SliderSensibilidade) {
        ReadInto(SliderSensibilidade.get(),
                 Store().GetFloat(PrefsKeys::LookSensitivity, SliderSensibilidade->value()));
        SensibilidadeSlider();
    }
    // Without a stored opacity the slider, its label and the canvas group stay as the scene set
    // them; the other two sliders refresh their labels in any case.
    if (Store().HasKey(PrefsKeys::ControlsAlpha) && SliderAlpha) {
        ReadInto(SliderAlpha.get(), Store().GetFloat(PrefsKeys::ControlsAlpha, 1.0f));
        SetValueSliderAlpha();
    }
    BoolController = Store().GetInt(PrefsKeys::FixedCamera, 0) == 1;
    PrimeirapessoaV2 = Store().GetInt(PrefsKeys::SetCameraV2, 0) == 1;
    VisualizaçãoSlider();
}

void GameMenu::Start() {
    engine::Behaviour::Start();
    // Cenas::Start may already have called this. It only reads the store, so a second pass writes
    // nothing back.
    ReadSettings();
}

void GameMenu::OnEnable() {
    engine::Behaviour::OnEnable();
    const int stored = Store().GetInt(PrefsKeys::SetController, 0);
    // A stored 7 becomes 4 and a negative number becomes 0, which keeps the index usable in
    // ApplyLayout. The corrected number is not written back here.
    SelectedIndex = std::clamp(stored, 0, kLayouts - 1);
    if (stored != SelectedIndex) {
        engine::Log::Warning("The stored control layout {} is outside 0..{}; {} is used", stored,
                             kLayouts - 1, SelectedIndex);
    }
    ApplyLayout();
}

bool GameMenu::OnVehicle() const {
    return Intermediary && Intermediary->Riding();
}

void GameMenu::SetController(bool next) {
    // The choice stops at both ends instead of wrapping: next on 4 stays at 4, and back on 0 stays
    // at 0.
    SelectedIndex =
        next ? std::min(SelectedIndex + 1, kLayouts - 1) : std::max(SelectedIndex - 1, 0);
    // Stored, and shown on the vehicle's touch controls at once.
    ControlScheme::Set(SelectedIndex);
    ApplyLayout();
}

void GameMenu::ApplyLayout() {
    // The panel shown before is not remembered, so all are hidden first and then one is turned on.
    for (const auto& panel : Controles) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    if (Wheelie) {
        Wheelie->SetActive(SelectedIndex != kWheelieFreeLayout);
    }
    // Controles is filled from outside and may hold fewer than kLayouts entries or empty ones;
    // then no panel is shown for that layout.
    if (static_cast<size_t>(SelectedIndex) < Controles.size() &&
        Controles[static_cast<size_t>(SelectedIndex)]) {
        Controles[static_cast<size_t>(SelectedIndex)]->SetActive(true);
    }
    // B and A are taken from the store here, so a value changed elsewhere shows up the next time
    // the panel is enabled or the layout changes.
    B = Store().GetInt(PrefsKeys::Manual, 0) == 1;
    A = B ? 1 : 0;
    if (Manual) {
        Manual->SetActive(B);
    }
    if (LayoutText) {
        LayoutText->text = std::to_string(SelectedIndex + 1) + " / " + std::to_string(kLayouts);
    }
}

void GameMenu::EnableManual() {
    B = !B;
    A = B ? 1 : 0;
    Store().SetInt(PrefsKeys::Manual, A);
    if (Manual) {
        Manual->SetActive(B);
    }
    // The vehicle ridden now changes its gearbox at once.
    PlayerController* player = PlayerController::Instance();
    // With no player or no vehicle, only the stored value and the indicator change.
    if (player != nullptr && player->Vehicle() != nullptr) {
        player->Vehicle()->Gearbox.AutomaticGearBox = !B;
    }
}

void GameMenu::Enable(const std::string& index) {
    int parsed = 0;
    const char* end = index.data() + index.size();
    const auto [stop, error] = std::from_chars(index.data(), end, parsed);
    // Parsing must consume the whole text, so "3a" is refused, and a number too large for int
    // arrives as an error. from_chars accepts a minus sign, hence the test for negatives. The
    // bounds are checked before the entry is read.
    if (index.empty() || error != std::errc() || stop != end || parsed < 0 ||
        static_cast<size_t>(parsed) >= Objetos.size() || !Objetos[static_cast<size_t>(parsed)]) {
        engine::Log::Warning("GameMenu: \"{}\" names no panel (there are {})", index,
                             Objetos.size());
        return;
    }
    engine::GameObject& panel = *Objetos[static_cast<size_t>(parsed)];
    panel.SetActive(!panel.activeSelf());
}

void GameMenu::SetAudio(int i) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(i);
    }
}

void GameMenu::VisualizaçãoSlider() {
    if (Visualização && VisualizaçãoText) {
        VisualizaçãoText->text = std::to_string(static_cast<int>(Visualização->value())) + "M";
    }
}

void GameMenu::SetValueSliderAlpha() {
    if (!SliderAlpha) {
        return;
    }
    if (AlphaController) {
        AlphaController->text = OneDecimal(SliderAlpha->value());
    }
    if (CanvasGroup) {
        CanvasGroup->alpha = SliderAlpha->value();
    }
}

void GameMenu::SensibilidadeSlider() {
    if (SliderSensibilidade && SensibilidadeText) {
        SensibilidadeText->text = std::to_string(static_cast<int>(SliderSensibilidade->value()));
    }
}

void GameMenu::UpSliderVisualização() {
    if (Visualização) {
        Store().SetInt(PrefsKeys::CameraReach, static_cast<int>(Visualização->value()));
    }
}

void GameMenu::UpSliderAlpha() {
    if (SliderAlpha) {
        Store().SetFloat(PrefsKeys::ControlsAlpha, SliderAlpha->value());
        SetValueSliderAlpha();
    }
}

void GameMenu::UpSliderSensibilidade() {
    if (SliderSensibilidade) {
        // Cutting the fraction matches the cast in SensibilidadeSlider, so 7.9 is both shown and
        // stored as 7.
        Store().SetFloat(PrefsKeys::LookSensitivity, std::trunc(SliderSensibilidade->value()));
    }
}

void GameMenu::SetFixedCamera(int i) {
    // Any non-zero argument means on, but it is stored as 1 because ReadSettings accepts only 1 as
    // on. SetCameraV2 follows the same rule.
    BoolController = i != 0;
    Store().SetInt(PrefsKeys::FixedCamera, BoolController ? 1 : 0);
}

void GameMenu::SetCameraV2(int i) {
    PrimeirapessoaV2 = i != 0;
    Store().SetInt(PrefsKeys::SetCameraV2, PrimeirapessoaV2 ? 1 : 0);
}

void GameMenu::FixedCamera(int i) {
    if (!OnVehicle()) {
        return;
    }
    Click = i != 0;
    // Releasing clears the latch and the timer together, which arms TickLongPress for the next
    // press.
    if (!Click) {
        Pause = false;
        TimeController = 0.0f;
    }
}

void GameMenu::TickLongPress(float dt) {
    if (!Click || !CameraController) {
        return;
    }
    if (!Pause) {
        TimeController += dt;
    }
    // Pause latches after the switch, so one hold flips NewCameraFixa once however long it lasts.
    // The limit must be exceeded: with steps of 0.5 the third reaches exactly 1.5 and the fourth
    // fires.
    if (!Pause && TimeController > kLongPressSeconds) {
        Pause = true;
        NewCameraFixa = !NewCameraFixa;
        engine::Services::Vibration().Vibrate(kLongPressVibration);
    }
}

void GameMenu::SaveToggles() {
    if (!Store().Save()) {
        engine::Log::Error("The settings could not be flushed to disk; they are kept for this run");
    }
}

void GameMenu::Scene() {
    engine::SceneManager::LoadScene(kMenuScene);
}

}  // namespace game

/*
 * Connects the density panel to the traffic system. Start fills the slider from the traffic's pool
 * size and current target, then subscribes to it, and from then on SetDensity carries each change
 * to the traffic. Separately, a sequence refreshes the count of active cars.
 */
#include "game/ai/DensityController.h"

#include "engine/core/Log.h"
#include "engine/traffic/TrafficSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr float kRefreshSeconds = 1.0f;

}  // namespace

void DensityController::Start() {
    engine::Behaviour::Start();
    engine::TrafficSystem* traffic = engine::TrafficSystem::Instance();
    engine::Slider* slider = densitySlider.get();
    // Without either one the panel stays inert: nothing is subscribed and the refresh sequence is
    // not started.
    if (traffic == nullptr || slider == nullptr) {
        engine::Log::Warning("DensityController: no traffic system or no slider");
        return;
    }
    if (engine::Text* text = poolSizeText.get()) {
        text->text = fmt::format("Cars In Pool: {}", traffic->PoolSize());
    }
    slider->SetMaxValue(static_cast<float>(traffic->PoolSize()));
    // The value is set silently and before the subscription, so the explicit SetDensity call below
    // is what first fills the target text.
    slider->SetValueWithoutNotify(static_cast<float>(traffic->TargetDensity()));
    sliderHandle_ = slider->onValueChanged.Add([this](float) { SetDensity(); });
    SetDensity();
    StartSequence(UpdateText());
}

void DensityController::OnDestroy() {
    if (engine::Slider* slider = densitySlider.get()) {
        // The handler captures this, so it must not outlive the panel.
        slider->onValueChanged.Remove(sliderHandle_);
    }
    engine::Behaviour::OnDestroy();
}

void DensityController::SetDensity() {
    engine::TrafficSystem* traffic = engine::TrafficSystem::Instance();
    const engine::Slider* slider = densitySlider.get();
    if (traffic == nullptr || slider == nullptr) {
        return;
    }
    const float value = slider->value();
    // Truncation drops the fraction: 12.7 asks for 12 cars.
    traffic->SetTargetDensity(static_cast<int>(std::trunc(value)));
    if (engine::Text* text = densityText.get()) {
        text->text = fmt::format("Target Density: {}", value);
    }
}

// The loop has no exit of its own. It waits before the first write, and looks up the traffic and
// the text anew each round, so either may be absent for a while.
engine::Sequence DensityController::UpdateText() {
    while (true) {
        co_await engine::Seconds(kRefreshSeconds);
        engine::TrafficSystem* traffic = engine::TrafficSystem::Instance();
        engine::Text* text = activeText.get();
        if (traffic != nullptr && text != nullptr) {
            text->text = fmt::format("Cars Active: {}", traffic->CurrentDensity());
        }
    }
}

}  // namespace game

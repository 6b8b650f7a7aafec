// The cost of the phone's touch interface per frame: 20 hold buttons with
// labels on a 1280 x 720 screen and three fingers sliding over them (each
// frame the event system hit-tests them, buttons hear enter, exit, down and
// up, and the canvas is laid out and turned into triangles as the renderer
// asks). Argument 0 is the same canvas without fingers. Budget: 0.3 ms per
// frame (release build, median) with the three fingers.

#include "game/control/touch/ButtonCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
const engine::Vector2 kScreen{1280.0f, 720.0f};
constexpr int kColumns = 5;
constexpr int kRows = 4;

engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object =
        engine::GameObject::Create(name, std::make_unique<engine::RectTransform>());
    object->transform().SetParent(&parent->transform(), false);
    return object;
}

// Twenty labelled buttons in a grid over the screen.
void BuildButtons() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* root =
        engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            engine::GameObject* button = Child("Button", root);
            dynamic_cast<engine::RectTransform&>(button->transform())
                .SetPlacement({0, 0}, {0, 0}, {0.5f, 0.5f},
                              {200.0f + 380.0f * static_cast<float>(column),
                               150.0f + 260.0f * static_cast<float>(row)},
                              {300, 200});
            button->AddComponent<engine::Image>();
            button->AddComponent<game::ButtonCustom>();
            engine::GameObject* label = Child("Label", button);
            auto* text = label->AddComponent<engine::Text>();
            text->text = "GAS";
            text->raycastTarget = false;
        }
    }
}

// Three fingers, each going round its own circle across several buttons.
void MoveFingers(int frame, bool first) {
    for (int finger = 0; finger < 3; ++finger) {
        const float angle = 0.05f * static_cast<float>(frame) + 2.0f * static_cast<float>(finger);
        const engine::Vector2 centre{250.0f + 380.0f * static_cast<float>(finger), 360.0f};
        const engine::Vector2 at =
            centre + 180.0f * engine::Vector2(std::cos(angle), std::sin(angle));
        engine::Input::System().Inject(engine::TouchEvent{
            finger, at, first ? engine::TouchAction::Down : engine::TouchAction::Move});
    }
}

void BM_TouchInterfaceFrame(benchmark::State& state) {
    const bool fingers = state.range(0) != 0;
    engine::Log::SetConsoleEnabled(false);
    {
        engine::Runtime runtime;
        engine::RenderWorld::Get().SetScreenSize(1280, 720);
        engine::Input::System().SetMobile(true);
        BuildButtons();
        int frame = 0;
        if (fingers) {
            MoveFingers(frame, true);
        }
        runtime.RunFrame(kFrameTime);
        engine::UiWorld& ui = engine::UiWorld::Get();
        for (auto _ : state) {
            ++frame;
            if (fingers) {
                MoveFingers(frame, false);
            }
            runtime.RunFrame(kFrameTime);
            benchmark::DoNotOptimize(ui.BuildGeometry(kScreen).data());
        }
        engine::Input::System().SetMobile(false);
    }
}
BENCHMARK(BM_TouchInterfaceFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

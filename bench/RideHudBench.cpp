// The cost of the ride's interface per frame: the test track with the player on
// the motorcycle at speed, one frame of the game (without drawing) plus the
// interface laid out and turned into triangles for a 1280 x 720 screen, as the
// renderer asks for them each frame. Argument 0 hides the whole interface (the
// baseline), 1 shows the readout and hint, 2 opens the help panel and the
// telemetry graphs as well. The differences to the baseline are the
// interface's cost. Budget: under 1 ms per frame with everything open.

#include "content/scenes/SceneList.h"
#include "content/templates/MotorcycleTemplate.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiWorld.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
const engine::Vector2 kScreen{1280.0f, 720.0f};

void ShowPanel(const char* name) {
    engine::GameObject* hud = engine::GameObject::Find("RideHud");
    engine::Transform* panel = hud ? hud->transform().Find(name) : nullptr;
    if (panel != nullptr) {
        panel->gameObject()->SetActive(true);
    }
}

enum Shown { kNothing = 0, kHud = 1, kEverything = 2 };

void BM_RideHudFrame(benchmark::State& state) {
    const auto shown = static_cast<Shown>(state.range(0));
    engine::Log::SetConsoleEnabled(false);
    engine::ApplicationOptions options;
    options.vehicle = content::MotorcycleTemplate().name();
    engine::Application::SetCurrentOptions(options);
    {
        engine::Runtime runtime;
        content::RegisterScenes();
        runtime.LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::W, true});
        if (shown == kNothing) {
            if (engine::GameObject* hud = engine::GameObject::Find("RideHud")) {
                hud->SetActive(false);
            }
        }
        if (shown == kEverything) {
            ShowPanel("Help");
            ShowPanel("Telemetry");
        }
        // Under way, with the graphs' window filling, before measuring.
        for (int frame = 0; frame < 120; ++frame) {
            runtime.RunFrame(kFrameTime);
        }
        engine::UiWorld& ui = engine::UiWorld::Get();
        for (auto _ : state) {
            runtime.RunFrame(kFrameTime);
            benchmark::DoNotOptimize(ui.BuildGeometry(kScreen).data());
        }
    }
    engine::Application::SetCurrentOptions({});
}
BENCHMARK(BM_RideHudFrame)
    ->Arg(kNothing)
    ->Arg(kHud)
    ->Arg(kEverything)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// The garage's way into the game. Budgets: the work behind the loading screen (generating
// and building the city, making the chosen car, character and motorcycle with the city
// extras, binding them, the first frame) at most 1.5 s; the loading screen itself stays the
// five seconds it must (`loading_s`). Headless, so the work is measured without drawing.

#include "content/scenes/SceneList.h"
#include "content/templates/SaveTemplate.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/Save.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void UseOwnStore() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "empina-game-start-bench";
    std::filesystem::create_directories(folder);
    engine::Paths::SetDataFolder(folder);
    engine::Prefs::Open(folder / engine::PrefsStore::kFileName);
}

// The city scene loaded for a player who chose the second motorcycle and the second car and
// marked every motorcycle as a city extra.
void GameSceneStart(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetCurrentOptions({});
    UseOwnStore();
    content::RegisterScenes();
    std::vector<double> seconds;
    for (auto _ : state) {
        engine::Runtime runtime;
        game::Save* save =
            engine::Object::Instantiate(content::SaveTemplate())->GetComponent<game::Save>();
        save->Status.assign(save->Status.size(), 1);
        save->CityBike.assign(save->CityBike.size(), 1);
        save->SelectedMotorcycle = 1;
        save->SelectedCar = 1;
        const auto start = Clock::now();
        runtime.LoadFirstScene(engine::SceneManager::IndexOf("city"));
        runtime.RunFrame(1.0 / 60.0);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = Median(seconds) * 1000.0;
    engine::Prefs::Close();
}

// From the play press to the game scene, in game time: never under five seconds.
void LoadingScreenTime(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetCurrentOptions({});
    UseOwnStore();
    content::RegisterScenes();
    std::vector<double> shown;
    for (auto _ : state) {
        engine::Runtime runtime;
        runtime.LoadFirstScene(engine::SceneManager::IndexOf("garage"));
        runtime.RunFrame(1.0 / 60.0);
        auto* loading = engine::Object::FindObjectOfType<game::LoadingScreen>();
        if (loading == nullptr) {
            state.SkipWithError("the garage has no loading screen");
            break;
        }
        loading->ActiveLoading();
        double elapsed = 0.0;
        while (runtime.activeScene().buildIndex() == 1 && elapsed < 30.0) {
            runtime.RunFrame(1.0 / 60.0);
            elapsed += 1.0 / 60.0;
        }
        shown.push_back(elapsed);
    }
    state.counters["loading_s"] = Median(shown);
    engine::Prefs::Close();
}

BENCHMARK(GameSceneStart)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadingScreenTime)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

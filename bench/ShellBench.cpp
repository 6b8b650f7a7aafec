/*
 * Times the game's persistence code against real files: one money change per iteration, then
 * saving and loading a layout of 40 controls. Each benchmark first builds a temporary world, which
 * points the process-wide data folder and preference store at its own folder, and only then
 * creates objects in it. The world must outlive those objects' use, so it is the first local in
 * each benchmark.
 */
#include "game/shell/HUD.h"
#include "game/shell/Save.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

// The budgets (release build, median): one MoneySystem change including the flush to disk
// within 5 ms; saving and loading the layout of 40 on-screen controls within 2 ms each.

namespace {

constexpr int kControls = 40;

// A world whose store and data folder are a fresh temporary folder, removed afterwards.
class BenchShell {
public:
    BenchShell() {
        engine::Log::SetConsoleEnabled(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "empina-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards; on
        // failure a relative folder name is used.
        folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : "empina-bench";
        engine::Paths::SetDataFolder(folder_);
        engine::Prefs::Open(folder_ / engine::PrefsStore::kFileName);
        runtime_ = std::make_unique<engine::Runtime>();
    }
    ~BenchShell() {
        // The runtime goes first, while the store is still open, and the store is closed before
        // its folder is deleted.
        runtime_.reset();
        engine::Prefs::Close();
        engine::Paths::ResetOverrides();
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which in a destructor would
        // end the process.
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

void BM_MoneySystemWithFlush(benchmark::State& state) {
    BenchShell shell;
    auto* save = engine::GameObject::Create("Save")->AddComponent<game::Save>();
    save->Status = {1, 0, 0, 0};
    int code = game::Save::kEarn;
    for (auto _ : state) {
        benchmark::DoNotOptimize(save->MoneySystem(10.0f, code));
        // Flipping the sign alternates kEarn with its negative from one iteration to the next.
        code = -code;
    }
}
// Real time counts the waits on the disk, which CPU time would miss.
BENCHMARK(BM_MoneySystemWithFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor over 40 controls spread over a 1920x1080 canvas.
game::HUD* LayoutOfForty() {
    engine::GameObject* surface =
        engine::GameObject::Create("Editor", std::make_unique<engine::RectTransform>());
    auto& area = dynamic_cast<engine::RectTransform&>(surface->transform());
    area.SetSizeDelta({1920, 1080});
    auto* hud = surface->AddComponent<game::HUD>();
    for (int k = 0; k < kControls; ++k) {
        engine::GameObject* control = engine::GameObject::Create(
            "Control" + std::to_string(k), std::make_unique<engine::RectTransform>());
        control->transform().SetParent(&surface->transform(), false);
        auto& placed = dynamic_cast<engine::RectTransform&>(control->transform());
        // x runs from -900 for k = 0 to 855 for k = 39, within half the canvas width of 960.
        placed.SetAnchoredPosition({-900.0f + 45.0f * static_cast<float>(k), 100.0f});
        placed.SetLocalScale({1.2f, 1.2f, 1.0f});
        // Both lists get the same rectangle, so index k means the same control in each.
        hud->RectTransform.emplace_back(&placed);
        hud->HUDRectTransform.emplace_back(&placed);
    }
    return hud;
}

void BM_HudLayoutSave(benchmark::State& state) {
    BenchShell shell;
    game::HUD* hud = LayoutOfForty();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hud->Save());
    }
}
BENCHMARK(BM_HudLayoutSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HudLayoutLoad(benchmark::State& state) {
    BenchShell shell;
    game::HUD* hud = LayoutOfForty();
    // Runs once, untimed, so a layout has been saved before the first Load.
    hud->SaveOriginalState();
    hud->Save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hud->Load());
    }
}
BENCHMARK(BM_HudLayoutLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

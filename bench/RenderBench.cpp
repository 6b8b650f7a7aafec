// Frames of a city-sized load through the real window and renderer: 2,000
// instanced boxes, 50 distinct lit meshes, a shadowed sun and four point
// lights at 1280x720. Run it under `xvfb-run -a` (Mesa's software renderer);
// the counters give the median frame time, the frame rate it allows, and the
// process CPU time per frame over all threads (the renderer's workers too),
// which is the work done whatever else keeps the machine busy, and the CPU
// time of the submitting thread alone: the software renderer's vertex
// processing and binning run there, one thread, ahead of its parallel
// rasterizer, so it is the floor no amount of cores lowers.

#include "content/art/ProceduralMeshes.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kBoxColumns = 50;
constexpr int kBoxRows = 40;
constexpr int kDistinctMeshes = 50;
constexpr int kPointLights = 4;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::shared_ptr<engine::Material> Lit(Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

void Place(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
           Vector3 position) {
    GameObject* object = GameObject::Create("Prop");
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

void BuildCityLoad() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0.0f, 18.0f, -45.0f});
    camera->transform().LookAt({0.0f, 0.0f, 10.0f});
    camera->AddComponent<engine::Camera>()->farClipPlane = 400.0f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Euler(50.0f, 30.0f, 0.0f));
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->shadows =
        engine::LightShadows::Soft;
    for (int i = 0; i < kPointLights; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->transform().SetPosition({-30.0f + 20.0f * static_cast<float>(i), 2.0f, -20.0f});
        auto* light = lamp->AddComponent<engine::Light>(engine::LightType::Point);
        light->range = 15.0f;
        light->intensity = 2.0f;
    }

    Place(content::ProceduralMeshes::Plane(300.0f, 300.0f), Lit({0.4f, 0.42f, 0.38f, 1.0f}),
          Vector3(0.0f));
    // Repeated city geometry: one mesh, one material, drawn instanced.
    auto box = content::ProceduralMeshes::Box({1.2f, 1.5f, 1.2f});
    auto boxMaterial = Lit({0.7f, 0.65f, 0.6f, 1.0f});
    for (int row = 0; row < kBoxRows; ++row) {
        for (int column = 0; column < kBoxColumns; ++column) {
            Place(box, boxMaterial,
                  {-50.0f + 2.0f * static_cast<float>(column), 0.75f,
                   -10.0f + 2.0f * static_cast<float>(row)});
        }
    }
    // Unique props: each its own mesh and material, so nothing batches.
    for (int i = 0; i < kDistinctMeshes; ++i) {
        const float t = static_cast<float>(i) / kDistinctMeshes;
        Place(content::ProceduralMeshes::Sphere(0.6f + 0.4f * t, 16 + i % 8, 12),
              Lit(engine::HSVToRGB(t, 0.7f, 0.9f)),
              {-40.0f + 1.6f * static_cast<float>(i), 1.0f, -16.0f});
    }
}

void CityFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::WindowBackend window;
    if (!window.Open({1280, 720, false, "Empina render bench"})) {
        state.SkipWithError(("no window (run under xvfb-run -a): " + window.error()).c_str());
        return;
    }
    engine::Runtime runtime;
    window.Attach(runtime);
    engine::QualitySettings& quality = engine::RenderWorld::Get().quality();
    quality.SetQualityLevel(static_cast<int>(state.range(0)));
    state.SetLabel(quality.level(quality.currentLevel()).name);
    // Measure the renderer, not the display's pacing.
    quality.targetFrameRate = 0;
    quality.vSync = false;
    BuildCityLoad();
    // The first frame uploads every mesh and compiles the driver's state.
    runtime.RunFrame(1.0 / 60.0);
    window.Present();

    std::vector<double> frameSeconds;
    const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double submitStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame(1.0 / 60.0);
        // Swapping waits for the software renderer to finish the frame.
        window.Present();
        frameSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const double submitSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - submitStart;
    window.Detach(runtime);
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const double median = frameSeconds[frameSeconds.size() / 2];
    state.counters["median_ms"] = median * 1000.0;
    state.counters["fps"] = 1.0 / median;
    const auto frames = static_cast<double>(frameSeconds.size());
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / frames;
    state.counters["submit_ms"] = submitSeconds * 1000.0 / frames;
}

// One run per quality level, lowest first.
BENCHMARK(CityFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The budget: a Get under 1 µs (it is a frame-time read), a Set under 100 µs (it is a commit).
// Each iteration does 10,000 of them; the per_set and per_get counters are wall-clock seconds
// per call, since a Set spends its time waiting on the file system.

namespace {

constexpr int kKeyCount = 10000;

// A store in a fresh temporary folder with the keys a run will use, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "empina-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : "empina-bench";
        store_ = std::make_unique<engine::PrefsStore>(folder_ / engine::PrefsStore::kFileName);
        for (int i = 0; i < kKeyCount; ++i) {
            keys_.push_back("PositionX_" + std::to_string(i));
        }
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    engine::PrefsStore& Store() { return *store_; }
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::PrefsStore> store_;
    std::vector<std::string> keys_;
};

benchmark::Counter PerCall() {
    return benchmark::Counter(
        kKeyCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PrefsSetInt(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    BenchStore bench;
    int round = 0;
    for (auto _ : state) {
        // A new value every round: the store skips writes that change nothing.
        ++round;
        for (int i = 0; i < kKeyCount; ++i) {
            bench.Store().SetInt(bench.Keys()[i], round * kKeyCount + i);
        }
    }
    state.counters["per_set"] = PerCall();
}
BENCHMARK(PrefsSetInt)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrefsGetInt(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    BenchStore bench;
    for (int i = 0; i < kKeyCount; ++i) {
        bench.Store().SetInt(bench.Keys()[i], i);
    }
    for (auto _ : state) {
        for (int i = 0; i < kKeyCount; ++i) {
            benchmark::DoNotOptimize(bench.Store().GetInt(bench.Keys()[i]));
        }
    }
    state.counters["per_get"] = PerCall();
}
BENCHMARK(PrefsGetInt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

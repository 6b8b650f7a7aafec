// Feeds arbitrary text to the settings reader. Besides not crashing or throwing, the layer
// it reads is a real layer and the measurement system one of the two there are.
#include "FuzzCheck.h"

#include "game/common/B.h"

#include "engine/core/Log.h"
#include "engine/store/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using fuzz_check::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        return 0;
    }
    const game::Settings settings = game::B::FromJson(*json);
    const int layer = settings.GameSettings.LayerForAiDetection.value;
    Require(layer >= 0 && layer <= 31);
    Require(settings.GameSettings.EnumMeasurementSystem == game::MeasurementSystem::KM ||
            settings.GameSettings.EnumMeasurementSystem == game::MeasurementSystem::Mile);
    return 0;
}

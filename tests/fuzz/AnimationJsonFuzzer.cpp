// Feeds arbitrary text to the clip and animator controller readers. Besides not crashing or
// throwing, a clip they accept samples to finite poses at any time, even far outside it, and
// to finite root motion over any real length of play.
#include "FuzzCheck.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/core/Log.h"
#include "engine/store/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

using fuzz_check::RequireFinite;

namespace {

void CheckSamples(const engine::Clip& clip) {
    RequireFinite({clip.length()});
    for (float time : {-1e30f, -1.0f, 0.0f, 0.37f, clip.length(), 1e4f, 3e38f}) {
        engine::Pose pose;
        clip.Sample(time, pose);
        for (const engine::Quaternion& rotation : pose.rotations) {
            RequireFinite({rotation.x, rotation.y, rotation.z, rotation.w});
        }
        RequireFinite({pose.hipsOffset.x, pose.hipsOffset.y, pose.hipsOffset.z});
    }
    // Root motion travels on with every cycle: over eleven days of play it stays finite.
    for (float time : {-1e6f, 0.37f, clip.length(), 1e6f}) {
        const engine::Vector3 travel = clip.RootDisplacement(0.0f, time);
        RequireFinite({travel.x, travel.y, travel.z, clip.RootYawChange(0.0f, time)});
    }
}

}  // namespace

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
    std::shared_ptr<const engine::Clip> clip;
    if (std::optional<engine::Clip> read = engine::Clip::FromJson(*json, "fuzz")) {
        CheckSamples(*read);
        clip = std::make_shared<const engine::Clip>(std::move(*read));
    }
    // The same text as a controller, whose every state plays the clip (or none).
    engine::AnimatorController::FromJson(*json, "fuzz",
                                         [&clip](const std::string&) { return clip; });
    return 0;
}

#pragma once

#include "engine/render/GlProgram.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// One surface program and the camera pass whose uniforms it last received.
struct SurfaceProgram {
    explicit SurfaceProgram(uint32_t features);

    GlProgram program;
    uint64_t uniformsPass = 0;
};

// The surface programs by feature set, built the first time a surface needs
// one. A variant that fails to build stays cached (invalid, drawing nothing)
// so its error is logged once.
class SurfacePrograms {
public:
    SurfaceProgram& Get(uint32_t features);

private:
    std::unordered_map<uint32_t, std::unique_ptr<SurfaceProgram>> programs_;
};

}  // namespace engine

#pragma once

namespace engine::shader_sources {

// GLSL 330 core bodies kept within what GLSL ES 3.0 accepts, so that a phone
// port only swaps the version line.
extern const char* const kVersionLine;

// Appended to a surface program's feature defines, for both its stages.
extern const char* const kSurfaceInterfaceDefines;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kPostFragment;

}  // namespace engine::shader_sources

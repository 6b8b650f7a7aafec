#pragma once

#include "engine/math/Vector.h"

namespace content {

// Where the yard beside the test track's start puts its pieces, for the
// scene and for tests that walk it. x runs to the right of the track, z along it.
namespace test_track_yard {

// Single steps along +z at x = kStepsX, one per height.
inline constexpr float kStepsX = 19.0f;
inline constexpr float kStepHeights[] = {0.15f, 0.25f, 0.35f, 0.45f};
inline constexpr float kFirstStepZ = -16.0f;
inline constexpr float kStepSpacing = 3.0f;
inline constexpr float kStepDepth = 1.5f;
// A stair of six 0.15 m risers up to a landing, at x = kStairX from z = kStairZ.
inline constexpr float kStairX = 15.0f;
inline constexpr float kStairZ = -16.0f;
// Ramps climbing along +z from z = kRampZ, one per angle in degrees.
inline constexpr float kRampXs[] = {23.0f, 26.0f, 29.0f, 32.0f};
inline constexpr float kRampAngles[] = {20.0f, 30.0f, 40.0f, 50.0f};
inline constexpr float kRampZ = -16.0f;
inline constexpr float kRampLength = 4.0f;
// Ledges whose wall faces -z at z = kLedgeFaceZ.
inline constexpr float kLedgeXs[] = {15.0f, 20.0f, 25.0f};
inline constexpr float kLedgeHeights[] = {1.2f, 1.6f, 2.0f};
inline constexpr float kLedgeFaceZ = 6.0f;
inline constexpr float kLedgeDepth = 2.5f;
// The low passage: its roof's underside at kPassageClearance, entered from -z.
inline constexpr float kPassageX = 31.0f;
inline constexpr float kPassageStartZ = 4.0f;
inline constexpr float kPassageLength = 4.0f;
inline constexpr float kPassageClearance = 1.45f;
// Boxes to jump onto, centred at z = kBoxZ.
inline constexpr float kBoxXs[] = {15.0f, 18.5f};
inline constexpr float kBoxHeights[] = {0.8f, 0.6f};
inline constexpr float kBoxZ = -1.0f;
inline constexpr float kBoxSize = 1.2f;

}  // namespace test_track_yard

// The yard: steps, a stair, ramps, three ledges, a low passage and boxes, on
// the ground beside the start, for walking the character over.
void BuildTestTrackYard();

}  // namespace content

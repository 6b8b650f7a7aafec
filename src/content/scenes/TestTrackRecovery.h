#pragma once

namespace content {

// The test track's world limits and its spawn points: where a vehicle that
// leaves the track with no safe place of its own is put back.
void BuildTestTrackRecovery();

}  // namespace content

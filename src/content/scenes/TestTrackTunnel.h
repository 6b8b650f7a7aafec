#pragma once

namespace content {

// A short concrete tunnel beside the straight, to hear its reverb: the
// player entering either mouth switches it on, leaving switches it off.
class TestTrackTunnel {
public:
    // Centre line of the tunnel (m): x, and z of its two mouths.
    static constexpr float kX = 20.0f;
    static constexpr float kSouthZ = 420.0f;
    static constexpr float kNorthZ = 460.0f;

    static void Build();
};

}  // namespace content

#pragma once

namespace engine {

// Tyre friction as a function of slip (dimensionless slip ratio forward, slip
// angle in radians sideways): a piece rising from (0, 0) to the extremum,
// arriving with zero slope, then a piece from the extremum to the asymptote
// with zero slope at both ends, and flat beyond the asymptote. The rising piece
// is the cubic Hermite with a start tangent of twice the chord, which is
// extremumValue * (2u - u^2) for u = slip / extremumSlip; the falling piece is
// a smoothstep. Evaluate gives the curve without `stiffness`; the wheel
// multiplies by stiffness and normal load.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve at |slip|.
    float Evaluate(float slip) const;
    // The largest value the curve reaches.
    float Peak() const;
    // The largest |d value / d slip| anywhere on the curve.
    float SteepestSlope() const;
    // The curve's value over |slip|: the slope of the line from the origin to
    // the curve at `slip`. Near zero slip it is the curve's slope there.
    float SecantSlope(float slip) const;
};

}  // namespace engine

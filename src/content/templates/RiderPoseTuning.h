#pragma once

namespace game {
class CarController;
}  // namespace game

namespace content {

class VehicleTuning;

// Reads a two-wheeler's rider pose tables from the "RiderPose" section of its
// tuning file: per rider pose the body offset (`PositionArray`, m), the body
// rotation (`RotationArray`, degrees), the head-point shift (`CamPosition`, m)
// and the wheelie range the pose spans (`Array`, 0..1); the body offset at
// steep wheelies (`LeftRight`), the sway standing on the pegs (`UpPerson`),
// the visor hand places (`Capacete`), the arm reach, the hip lean and the
// default body bob (`Molejo`).
void TuneRiderPose(game::CarController& bike, const VehicleTuning& tuning);

}  // namespace content

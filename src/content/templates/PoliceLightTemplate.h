#pragma once

namespace engine {
class Template;
}

namespace content {

// A police light bar to fit on a vehicle's roof or a motorcycle's rack: a red
// and a blue lamp, each with its light, flashed by a PoliceLight, and the
// siren (the police driver plays it). Its lights start one on, one off, so
// that they alternate once the flashing starts.
const engine::Template& PoliceLightTemplate();

}  // namespace content

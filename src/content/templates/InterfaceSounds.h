#pragma once

#include "engine/core/Template.h"

namespace content {

// The run's interface sound player with its numbered sounds: clicks, the menu camera's
// swishes, a notice chime, the delivery station's tones and the payment's coins.
engine::Template InterfaceSoundsTemplate();

}  // namespace content

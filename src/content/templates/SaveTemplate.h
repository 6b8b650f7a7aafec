#pragma once

#include "engine/core/Template.h"

namespace content {

// The persistent progress object the garage menu creates once per run.
engine::Template SaveTemplate();

}  // namespace content

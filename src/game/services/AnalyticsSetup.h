#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Prepares the analytics service at start and keeps its application once it is available.
class AnalyticsSetup : public engine::Behaviour {
public:
    const void* app = nullptr;

    void Start() override;
};

}  // namespace game

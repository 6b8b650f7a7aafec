/*
 * Tracks how far along a path a car has come by pushing a progress point forward until it is no
 * longer behind the car. Start settles the path and configuration and seeds the point at the
 * nearest sample; UpdateProgress then advances it and takes over its speed limit. progressPoint_
 * is read again whenever progressDistance_ changes, so the two describe the same place.
 */
#include "game/ai/PositioningAIControl.h"

#include "game/ai/AIPath.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float kInitialSampleStep = 0.5f;
constexpr float kMinimumAdvance = 0.5f;

}  // namespace

void PositioningAIControl::Start() {
    if (!AIPath) {
        AIPath = game::AIPath::FirstPath();
    }
    game::AIPath* path = AIPath.get();
    if (path == nullptr) {
        engine::Log::Warning("AIPath not found");
        SetEnabled(false);
        return;
    }
    if (!AIConfigAsset) {
        AIConfigAsset = path->AIConfigAsset;
    }
    if (!AIConfigAsset) {
        engine::Log::Warning("AIConfig not found");
        SetEnabled(false);
        return;
    }
    BaseAIControl::Start();
    FindInitialProgress();
    // Set last, so the early returns above leave the driver not ready.
    ready_ = path->HasRoute();
}

void PositioningAIControl::RestartProgress() {
    if (AIPath) {
        // The laps go back to zero together with startDistance_, which makes TotalProgress start
        // again from 0.
        completedLaps_ = 0;
        FindInitialProgress();
    }
}

void PositioningAIControl::FindInitialProgress() {
    const game::AIPath& path = *AIPath;
    const engine::Vector3 carPosition = transform().position();
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    // The path is sampled every half metre, and the first of equally near samples wins. A path of
    // zero length skips the loop and leaves the progress at 0.
    for (float sample = 0.0f; sample < path.Length(); sample += kInitialSampleStep) {
        const float distanceToCar = engine::SqrMagnitude(path.GetRoutePoint(sample).Position - carPosition);
        if (distanceToCar < best) {
            best = distanceToCar;
            bestDistance = sample;
        }
    }
    progressDistance_ = bestDistance;
    startDistance_ = bestDistance;
    progressPoint_ = path.GetRoutePoint(bestDistance);
}

float PositioningAIControl::TotalProgress() const {
    const game::AIPath* path = AIPath.get();
    const float length = path != nullptr ? path->Length() : 0.0f;
    // On a 400 m loop started at 390, a car at 15 in its next lap has driven 400 + 15 - 390 = 25
    // m.
    return static_cast<float>(completedLaps_) * length + progressDistance_ - startDistance_;
}

bool PositioningAIControl::Finished() const {
    const game::AIPath* path = AIPath.get();
    return path != nullptr && !path->LoopedPath && progressDistance_ >= path->Length();
}

void PositioningAIControl::UpdateProgress(float deltaTime) {
    const game::AIPath* path = AIPath.get();
    if (path == nullptr) {
        return;
    }
    // The floor keeps the point moving when the car is slow, and the step limit below relies on
    // it: 20 m/s over 0.02 s would be 0.4 m and becomes 0.5.
    const float step = std::max(kMinimumAdvance, Speed() * deltaTime);
    const engine::Vector3 carPosition = transform().position();
    // However far the car has got ahead, the loop ends after one path length.
    const int maximumSteps = static_cast<int>(path->Length() / kMinimumAdvance) + 1;
    for (int i = 0; i < maximumSteps && !Finished(); ++i) {
        if (engine::Dot(progressPoint_.Position - carPosition, progressPoint_.Direction) >= 0.0f) {
            break;
        }
        AdvanceProgress(step);
    }
    SpeedLimit = progressPoint_.SpeedLimit;
}

void PositioningAIControl::AdvanceProgress(float step) {
    const game::AIPath& path = *AIPath;
    float next = progressDistance_ + step;
    if (path.LoopedPath && path.Length() > 0.0f && next >= path.Length()) {
        // The overshoot carries into the new lap: on 400 m, 399.8 + 0.5 becomes 0.3.
        next -= path.Length();
        ++completedLaps_;
    } else if (!path.LoopedPath) {
        next = std::min(next, path.Length());
    }
    progressDistance_ = next;
    progressPoint_ = path.GetRoutePoint(progressDistance_);
}

RoutePoint PositioningAIControl::RoutePointAhead(float distanceAhead) const {
    return AIPath->GetRoutePoint(progressDistance_ + distanceAhead);
}

}  // namespace game

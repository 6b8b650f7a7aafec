#pragma once

#include "engine/services/ReviewService.h"

namespace engine {

// The desktop's stand-in for the review prompt: it logs that a review would be asked for and
// answers as a store that showed it.
class LoggedReview : public ReviewService {
public:
    void RequestReviewFlow(RequestCompletion onRequested) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCompletion onLaunched) override;
};

}  // namespace engine

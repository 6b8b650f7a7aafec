#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NetworkError, Unknown };

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a review-flow request hands back for launching the flow.
struct ReviewInfo {
    bool valid = false;
};

// The store's in-app review prompt: request a flow, then launch it; both answer later.
class ReviewService {
public:
    using RequestCompletion = std::function<void(ReviewErrorCode error, ReviewInfo info)>;
    using LaunchCompletion = std::function<void(ReviewErrorCode error)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestCompletion onRequested) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCompletion onLaunched) = 0;
};

}  // namespace engine

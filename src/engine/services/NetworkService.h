#pragma once

namespace engine {

// Whether the internet can be reached now, as the phone's connectivity says.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Button;
class GameObject;
class HouseAdvert;
class Text;

// The house advert on screen: above everything else, "Advertisement" with the seconds left,
// and a close button. Counts in unscaled time, so a paused game still runs it.
class HouseAdPanel : public Behaviour {
public:
    static constexpr int kSortingOrder = 32000;
    static constexpr const char* kCloseButton = "AdClose";

    static HouseAdPanel* Open(std::shared_ptr<HouseAdvert> advert, float seconds);

    void Update() override;
    void Close();
    float secondsLeft() const { return secondsLeft_; }

private:
    void ShowTime();

    std::shared_ptr<HouseAdvert> advert_;
    Ref<Text> countdown_;
    float secondsLeft_ = 0.0f;
    bool over_ = false;
    bool closed_ = false;
};

}  // namespace engine

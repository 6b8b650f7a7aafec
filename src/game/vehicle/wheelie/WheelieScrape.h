#pragma once

namespace game {

struct WheelieSetup;

// The tail scraping the ground: its start (with the chance of a forced return,
// rolled once per start) and its end, with the sound and sparks.
class WheelieScrape {
public:
    static constexpr float kReturnChance = 0.05f;
    static constexpr float kTailAccessoryReturnChance = 0.025f;

    static void Start(WheelieSetup& wheelie, float returnChance);
    static void Stop(WheelieSetup& wheelie);
    // The scrape of a motorcycle without a tail accessory, each physics step.
    static void Update(WheelieSetup& wheelie, bool grounded);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace monkey {

// Random input for a long unattended run: keys held for a while, the mouse moving
// and clicking, touches dragged across the screen, scrolls, gamepad sticks and
// device tilts, as an input script the game replays. Escape is left out: it opens
// the pause menu, whose Quit button a random click would hit and end the run.
class MonkeyScript {
public:
    MonkeyScript(uint64_t seed, int screenWidth, int screenHeight);

    // Events from time 0 to `seconds`, in time order, one per line.
    std::string Generate(double seconds);

private:
    void AddKeyPress(double time);
    void AddPointerMove(double time);
    void AddTouchDrag(double time);
    void AddScroll(double time);
    void AddGamepad(double time);
    void AddTilt(double time);
    void Add(double time, std::string line);
    double Uniform(double low, double high);
    int Pick(int count);

    std::mt19937_64 random_;
    int screenWidth_;
    int screenHeight_;
    std::vector<std::pair<double, std::string>> events_;
};

}  // namespace monkey

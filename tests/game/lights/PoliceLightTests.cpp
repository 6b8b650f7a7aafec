/*
 * Checks that a police light bar swaps its two lights at a steady interval while OnPlay is set and
 * leaves them alone otherwise. MakeFlasher wires the bar to two separate light objects, and the
 * tests step the world and read the enabled flags.
 */
#include "game/lights/PoliceLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace lights_tests {
namespace {

using testing_support::HeadlessWorld;

struct Flasher {
    game::PoliceLight* police = nullptr;
    engine::Light* red = nullptr;
    engine::Light* blue = nullptr;
};

Flasher MakeFlasher() {
    engine::GameObject* bar = engine::GameObject::Create("LightBar");
    Flasher made;
    made.red = engine::GameObject::Create("Red")->AddComponent<engine::Light>();
    made.blue = engine::GameObject::Create("Blue")->AddComponent<engine::Light>();
    // Blue starts dark, so the lights begin in opposite states and the check that they always
    // differ can hold from the first frame.
    made.blue->SetEnabled(false);
    made.police = bar->AddComponent<game::PoliceLight>();
    made.police->light1 = made.red;
    made.police->light2 = made.blue;
    return made;
}

TEST(PoliceLight, TheTwoLightsAlternateEveryIntervalWhilePlaying) {
    HeadlessWorld world;
    Flasher flasher = MakeFlasher();
    flasher.police->OnPlay = true;
    // One frame passes before counting begins, so that whatever happens as the component starts is
    // not taken for a flip.
    world.Step();
    int flips = 0;
    bool redWas = flasher.red->enabled();
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
        EXPECT_NE(flasher.red->enabled(), flasher.blue->enabled());
        if (flasher.red->enabled() != redWas) {
            ++flips;
            redWas = flasher.red->enabled();
        }
    }
    // 3 s at a flip each 0.5 s.
    EXPECT_GE(flips, 5);
    // The sixth flip falls at the very end of the 180 frames and may land just outside them, so
    // five is accepted as well.
    EXPECT_LE(flips, 6);
}

TEST(PoliceLight, NothingFlashesUntilPlayed) {
    HeadlessWorld world;
    Flasher flasher = MakeFlasher();
    world.StepSeconds(2.0);
    // Both lights must still be as MakeFlasher left them. In 2 s a playing bar would have flipped
    // several times.
    EXPECT_TRUE(flasher.red->enabled());
    EXPECT_FALSE(flasher.blue->enabled());
}

}  // namespace
}  // namespace lights_tests

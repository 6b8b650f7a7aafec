/*
 * Tests a single lamp: which glass it draws, whether its light is enabled, how a soft lamp fades
 * and how lamps hold each other on. Lamps come from MakeLamp, are changed with Switch and are read
 * back through their renderer and light. Hard lamps are checked right after the call, while fades
 * and hidden renderers need the world stepped first. Glass is compared by address, so a lamp that
 * copied its material would fail.
 */
#include "LampRig.h"
#include "game/lights/LightObject.h"

#include "engine/core/LogCapture.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace lights_tests {
namespace {

using game::CarLightType;
using testing_support::HeadlessWorld;

// Gives the address of the material in the first slot, to be compared with glass.on or glass.off.
// The lamp must have a renderer with at least one material.
const engine::Material* DrawnGlass(const game::LightObject& lamp) {
    return lamp.Renderer()->sharedMaterials().front().get();
}

TEST(LightObject, AHardLampSwapsItsGlassAndSwitchesItsLightWithoutCopyingMaterials) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* lamp = MakeLamp(glass, {});
    EXPECT_FALSE(lamp->LightIsOn());
    EXPECT_EQ(DrawnGlass(*lamp), glass.off.get());
    EXPECT_FALSE(lamp->LightGO->enabled());
    lamp->Switch(true, false, false);
    EXPECT_TRUE(lamp->LightIsOn());
    EXPECT_EQ(DrawnGlass(*lamp), glass.on.get());
    EXPECT_TRUE(lamp->LightGO->enabled());
    // Without arguments Switch toggles, so the lit lamp goes dark here.
    lamp->Switch();
    EXPECT_FALSE(lamp->LightIsOn());
    EXPECT_EQ(DrawnGlass(*lamp), glass.off.get());
    EXPECT_FALSE(lamp->LightGO->enabled());
}

TEST(LightObject, ALampSetToStartLitIsLitBeforeTheFirstFrame) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* lamp = MakeLamp(glass, {.enableOnStart = true});
    // No frame has been stepped yet, so the lamp must have lit itself while waking.
    EXPECT_TRUE(lamp->LightIsOn());
    EXPECT_EQ(DrawnGlass(*lamp), glass.on.get());
    EXPECT_TRUE(lamp->LightGO->enabled());
}

struct FadeCase {
    bool on;
    // Frames of 1/60 s: the default rates take 6 frames on and 30 off.
    int framesShort;
    int framesEnough;
};

class SoftLampFade : public testing::TestWithParam<FadeCase> {};

TEST_P(SoftLampFade, ReachesItsColourInTheTimeItsRateGives) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* lamp = MakeLamp(glass, {.soft = true});
    // The fade material stays in place for good; only its colour changes.
    EXPECT_EQ(DrawnGlass(*lamp), glass.on.get());
    // The fade to dark has to begin from the full lit colour, so the lamp is first forced on. An
    // unforced switch would only start a fade in and leave the starting colour unlit.
    if (!GetParam().on) {
        lamp->Switch(true, true, false);
    }
    const engine::Color start = GetParam().on ? kUnlit : kLit;
    const engine::Color target = GetParam().on ? kLit : kUnlit;
    EXPECT_EQ(lamp->CurrentGlassColor(), start);
    lamp->Switch(GetParam().on, false, false);
    world.Step(GetParam().framesShort);
    EXPECT_NE(lamp->CurrentGlassColor(), target);
    // Steps only the frames still missing, so the total since the switch is framesEnough. For the
    // fade in that is 4 and then 4 more, 8 in all.
    world.Step(GetParam().framesEnough - GetParam().framesShort);
    EXPECT_EQ(lamp->CurrentGlassColor(), target);
    // The colour is held in a property block that belongs to this renderer, so lamps that share
    // one glass material can fade independently.
    const engine::MaterialPropertyBlock* block = lamp->Renderer()->PropertyBlockFor(0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->FindColor("_BaseColor"), target);
    EXPECT_EQ(block->FindColor("_EmissionColor"), target);
    // The shared material itself never changed colour.
    EXPECT_EQ(glass.on->color(), engine::Colors::white);
}

// Each pair lies on both sides of the expected fade time: 4 < 6 < 8 frames for switching on and 26
// < 30 < 32 for switching off. A change to the default rates means choosing these numbers again.
INSTANTIATE_TEST_SUITE_P(Rates, SoftLampFade,
                         testing::Values(FadeCase{true, 4, 8}, FadeCase{false, 26, 32}));

TEST(LightObject, AForcedSoftSwitchChangesAtOnce) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* lamp = MakeLamp(glass, {.soft = true});
    lamp->Switch(true, true, false);
    // Read without stepping a frame, so any fade still under way would show as a colour short of
    // kLit.
    EXPECT_EQ(lamp->CurrentGlassColor(), kLit);
}

struct HiddenCase {
    CarLightType type;
    bool keepsLight;
};

class HiddenLamp : public testing::TestWithParam<HiddenCase> {};

// The lamp is lit while its renderer is visible and the renderer is disabled afterwards. The two
// frames give the lamp time to notice, since nothing tells it directly.
TEST_P(HiddenLamp, OnlyABrakeLampKeepsItsLightWhileItsRendererIsHidden) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* lamp = MakeLamp(glass, {.type = GetParam().type});
    lamp->Switch(true, false, false);
    lamp->Renderer()->SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(lamp->LightGO->enabled(), GetParam().keepsLight);
}

INSTANTIATE_TEST_SUITE_P(Types, HiddenLamp,
                         testing::Values(HiddenCase{CarLightType::Brake, true},
                                         HiddenCase{CarLightType::Main, false},
                                         HiddenCase{CarLightType::TurnLeft, false},
                                         HiddenCase{CarLightType::Reverse, false}));

TEST(LightObject, LampsHoldingEachOtherOnInARingSwitchOnceAndStop) {
    HeadlessWorld world;
    LampGlass glass;
    for (int ring : {2, 3}) {
        std::vector<game::LightObject*> lamps;
        for (int i = 0; i < ring; ++i) {
            lamps.push_back(MakeLamp(glass, {}));
        }
        for (int i = 0; i < ring; ++i) {
            // Each lamp points to the next and the last wraps round to the first, so a ring of
            // three runs 0, 1, 2, 0. A switch that did not stop on reaching a lamp already
            // switched would never return.
            lamps[static_cast<size_t>(i)]->MainLightObject =
                lamps[static_cast<size_t>((i + 1) % ring)];
        }
        lamps.front()->Switch(true, false, false);
        for (game::LightObject* lamp : lamps) {
            EXPECT_TRUE(lamp->LightIsOn()) << "ring of " << ring;
        }
    }
}

TEST(LightObject, ALampHeldOnByAnotherIgnoresAPlainOffUntilTheHolderLetsGo) {
    HeadlessWorld world;
    LampGlass glass;
    game::LightObject* held = MakeLamp(glass, {});
    game::LightObject* holder = MakeLamp(glass, {});
    // The link sits on the holder and names the lamp it holds, not the other way round.
    holder->MainLightObject = held;
    holder->Switch(true, false, false);
    EXPECT_TRUE(held->Main);
    // Main is set on the held lamp, so a plain off aimed at it is dropped. Only the holder going
    // dark clears the flag and lets the lamp go out with it.
    held->Switch(false, false, false);
    EXPECT_TRUE(held->LightIsOn());
    holder->Switch(false, false, false);
    EXPECT_FALSE(held->LightIsOn());
    EXPECT_FALSE(held->Main);
}

TEST(LightObject, AGlassIndexTheRendererDoesNotHaveIsRefusedAndTheGlassLeftAlone) {
    HeadlessWorld world;
    LampGlass glass;
    // The renderer has one material, so these are an index below the range, the first one past its
    // end and one far beyond.
    for (int index : {-1, 1, 7}) {
        game::LightObject* lamp = MakeLamp(glass, {.glassIndex = index, .name = "BadLamp"});
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "[BadLamp] LightObject"));
        lamp->Switch(true, false, false);
        EXPECT_TRUE(lamp->LightIsOn());
        // The size is checked too, because writing to a missing slot by growing the list would
        // leave the first glass unchanged and still be wrong.
        ASSERT_EQ(lamp->Renderer()->sharedMaterials().size(), 1u);
        EXPECT_EQ(DrawnGlass(*lamp), glass.off.get());
        // The light still follows the lamp.
        EXPECT_TRUE(lamp->LightGO->enabled());
    }
}

}  // namespace
}  // namespace lights_tests

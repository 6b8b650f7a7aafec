/*
 * Measures the riding screen's labels and panels in screen coordinates while a simulated rider
 * stands, rides, gets off and gets on again. HudPart finds a part, ScreenRect gives its box, and
 * TextRect narrows that to the area its glyphs cover, which the tests then compare for
 * containment, order and overlap. Rectangles are copies taken at one moment, so they have to be
 * measured again after the track has run and the layout may have moved.
 */
#include "content/character/RiderTrack.h"
#include "content/templates/DashboardPanel.h"
#include "content/templates/RideHudTemplate.h"

#include "game/character/Intermediary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace content_tests {
namespace {

// Gives null both when the hud is absent and when the path leads nowhere, so callers check the
// result before using it.
engine::GameObject* HudPart(const std::string& path) {
    engine::GameObject* hud = engine::GameObject::Find("RideHud");
    engine::Transform* part = hud ? hud->transform().Find(path) : nullptr;
    return part ? part->gameObject() : nullptr;
}

// Corners 0 and 2 are taken as opposite ones, lowest first: (10, 20) and (110, 50) give x 10, y
// 20, width 100, height 30. A part without a RectTransform gives an empty rectangle.
engine::Rect ScreenRect(const engine::GameObject& part) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&part.transform());
    if (rect == nullptr) {
        return {};
    }
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// What a label's laid-out glyphs cover, on the screen.
engine::Rect TextRect(engine::Text& label) {
    const engine::Rect box = ScreenRect(*label.gameObject());
    // Turns layout units into screen units. A box 200 wide on screen for a label 100 wide gives 2,
    // so a glyph 10 units in starts 20 to the right of the box's edge. The same factor serves for
    // heights, which holds as long as the label is scaled evenly.
    const float scale = box.width / label.rectTransform()->rect().width;
    const engine::TextLayoutResult layout = label.Layout();
    if (layout.glyphs.empty()) {
        return {};
    }
    // Both edges of each axis start at the first glyph's origin; the loop visits that glyph again
    // and adds its width and height.
    float left = layout.glyphs.front().position.x;
    float right = left;
    float bottom = layout.glyphs.front().position.y;
    float top = bottom;
    for (const engine::PlacedGlyph& glyph : layout.glyphs) {
        left = std::min(left, glyph.position.x);
        right = std::max(right, glyph.position.x + glyph.position.width);
        bottom = std::min(bottom, glyph.position.y);
        top = std::max(top, glyph.position.y + glyph.position.height);
    }
    return {box.x + left * scale, box.y + bottom * scale, (right - left) * scale,
            (top - bottom) * scale};
}

// Edges may touch: a rectangle counts as inside itself.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Stopped on the test track the enter/exit prompt shows in the hint bar: it
// and the controls line share the bar without touching, and no panel of the
// ride's screen lies on another. Under way the line is centred again.
TEST(DashboardPanel, TheEnterPromptSharesTheHintBarAndNoPanelCoversAnother) {
    RiderTrack track(false);
    track.Run(1.5);
    engine::GameObject* prompt = HudPart(content::DashboardPanel::kEnterKeyHintPath);
    engine::GameObject* bar = HudPart(content::ride_hud::kHintBar);
    engine::GameObject* line = HudPart(std::string(content::ride_hud::kHintBar) + "/Hint");
    engine::GameObject* dashboard = HudPart("Dashboard");
    engine::GameObject* readout = HudPart("Readout");
    // Checked together before the dereferences below, since HudPart reports a missing part as
    // null.
    ASSERT_TRUE(prompt && bar && line && dashboard && readout);
    ASSERT_TRUE(track.mediator->ButtonVehicleShown());
    ASSERT_TRUE(prompt->activeInHierarchy()) << "stopped: the prompt shows";

    auto* controls = line->GetComponent<engine::Text>();
    const engine::Rect promptRect = ScreenRect(*prompt);
    // Measured by its glyphs, not its box, because the box can reach further than the words and
    // would hide how near the prompt really comes.
    const engine::Rect lineRect = TextRect(*controls);
    EXPECT_TRUE(Inside(promptRect, ScreenRect(*bar)));
    EXPECT_TRUE(Inside(lineRect, ScreenRect(*bar))) << "the controls line stays in its bar";
    EXPECT_LT(promptRect.x + promptRect.width, lineRect.x) << "the prompt is left of the line";
    auto* promptLabel = prompt->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    EXPECT_TRUE(promptLabel->Layout().fits);
    EXPECT_EQ(promptLabel->Layout().lineCount, 1);

    const std::vector<std::pair<const char*, engine::Rect>> panels = {
        {"hint bar", ScreenRect(*bar)},
        {"dashboard", ScreenRect(*dashboard)},
        {"readout", ScreenRect(*readout)}};
    for (size_t a = 0; a < panels.size(); ++a) {
        // Starting at a + 1 compares each pair once and no panel with itself: for three panels
        // that is 0-1, 0-2 and 1-2.
        for (size_t b = a + 1; b < panels.size(); ++b) {
            EXPECT_FALSE(panels[a].second.Overlaps(panels[b].second))
                << panels[a].first << " and " << panels[b].first;
        }
    }

    // Two seconds of throttle get the vehicle moving; the key is then let go and the prompt is
    // read without a further run, while the vehicle still rolls.
    track.Hold(engine::KeyCode::W, true);
    track.Run(2.0);
    track.Hold(engine::KeyCode::W, false);
    EXPECT_FALSE(prompt->activeInHierarchy()) << "under way the key does nothing";
    // Taken afresh, since lineRect still holds where the words stood beside the prompt.
    const engine::Rect centred = TextRect(*controls);
    const engine::Rect barRect = ScreenRect(*bar);
    // Compares the middle of the words with the middle of the bar, to within one screen unit.
    EXPECT_NEAR(centred.x + centred.width * 0.5f, barRect.x + barRect.width * 0.5f, 1.0f);
}

// The wheelie gauge belongs to riding a two-wheeler: it goes while the
// player is on foot and comes back when he gets on again.
TEST(DashboardPanel, OnFootTheWheelieGaugeGoes) {
    RiderTrack track(false);
    track.Run(1.5);
    engine::GameObject* gauge = HudPart("Readout/Wheelie");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->activeInHierarchy()) << "seated";
    // The result must be above zero for the change of seat to count, so the gauge is not judged
    // after a failed attempt.
    ASSERT_GT(track.EnterOrLeave(), 0.0);
    // The short run gives the screen time to follow the change before the gauge is read.
    track.Run(0.2);
    EXPECT_FALSE(gauge->activeInHierarchy()) << "on foot";
    ASSERT_GT(track.EnterOrLeave(), 0.0);
    track.Run(0.2);
    EXPECT_TRUE(gauge->activeInHierarchy()) << "seated again";
}

// The widest things the dashboard shows stay on one line in their labels.
TEST(DashboardPanel, TheDashboardLabelsFitTheirWidestValues) {
    RiderTrack track(false);
    track.Run(0.1);
    const std::pair<const char*, const char*> widest[] = {
        {"Dashboard/Speed", "288"}, {"Dashboard/Unit", "km/h"}, {"Dashboard/Gear", "(R)"},
        {"Dashboard/Gear", "(6)"}};
    std::vector<engine::Rect> shown;
    for (const auto& [path, text] : widest) {
        engine::GameObject* part = HudPart(path);
        ASSERT_NE(part, nullptr) << path;
        auto* label = part->GetComponent<engine::Text>();
        label->text = text;
        // Laid out straight after the text is set, with no step between, so the dashboard has no
        // chance to write its own value over it.
        const engine::TextLayoutResult layout = label->Layout();
        EXPECT_TRUE(layout.fits) << text;
        EXPECT_EQ(layout.lineCount, 1) << text;
        shown.push_back(TextRect(*label));
    }
    // The indices follow the order of the list above: 0 is the speed, 1 the unit and 2 the gear as
    // (R). The (6) at index 3 is checked for fit but not for overlap.
    EXPECT_FALSE(shown[0].Overlaps(shown[1])) << "speed and unit";
    EXPECT_FALSE(shown[1].Overlaps(shown[2])) << "unit and gear";
}

}  // namespace
}  // namespace content_tests

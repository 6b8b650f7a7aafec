/*
 * Builds a small HUD of three controls, opens the layout editor over it, and follows one control's
 * position through save, reset and load. The editor works on copies, while it keeps references to
 * the live controls, so the checks compare two parallel lists index by index. The buttons are
 * found by path and invoked directly, without pointer input.
 */
#include "content/templates/HudEditorTemplate.h"

#include "game/shell/HUD.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/store/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace content_tests {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Both anchors are the same point, so the control keeps its 180 by 180 size whatever the parent's
// size. A negative scaleX mirrors it.
RectTransform* Control(GameObject* parent, const char* name, engine::Vector2 anchor,
                       engine::Vector2 position, float scaleX) {
    GameObject* control = GameObject::Create(name, std::make_unique<RectTransform>());
    control->transform().SetParent(&parent->transform(), false);
    auto* area = dynamic_cast<RectTransform*>(&control->transform());
    area->SetPlacement(anchor, anchor, {0.5f, 0.5f}, position, {180, 180});
    area->SetLocalScale({scaleX, 1.0f, 1.0f});
    return area;
}

TEST(HudEditorTemplate, MirrorsEveryRegisteredControlAndItsButtonsWork) {
    shell_tests::ShellWorld shell;
    // The layout file goes to the test's own folder. The override is static, so it is undone at
    // the end of the test.
    engine::Paths::SetDataFolder(shell.folder().Path());
    GameObject* canvas = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* hudRoot = GameObject::Create("Hud", std::make_unique<RectTransform>());
    hudRoot->transform().SetParent(&canvas->transform(), false);
    dynamic_cast<RectTransform&>(hudRoot->transform()).Stretch();
    // The three differ in anchor, position and scale, including a mirrored one and an enlarged
    // one, so a copy that dropped one of these values would show up below.
    const std::vector<RectTransform*> live{Control(hudRoot, "Left", {0, 0}, {150, 150}, 1.0f),
                                           Control(hudRoot, "Right", {0, 0}, {380, 150}, -1.0f),
                                           Control(hudRoot, "Throttle", {1, 0}, {-160, 180}, 1.2f)};
    game::HUD* hud = content::BuildHudEditor(canvas, live);
    shell.world().Step();

    ASSERT_EQ(hud->RectTransform.size(), live.size());
    for (size_t k = 0; k < live.size(); ++k) {
        const RectTransform& copy = *hud->RectTransform[k];
        EXPECT_EQ(copy.gameObject()->name(), live[k]->gameObject()->name());
        EXPECT_EQ(copy.anchorMin(), live[k]->anchorMin());
        EXPECT_EQ(copy.anchoredPosition(), live[k]->anchoredPosition());
        EXPECT_EQ(copy.localScale(), live[k]->localScale());
        // The second list must hold the live control itself, in the same order, as loading writes
        // through it.
        EXPECT_EQ(hud->HUDRectTransform[k].get(), live[k]);
    }
    EXPECT_EQ(hud->originalPositions.size(), live.size()) << "the default layout is recorded";

    // Gives null both when the object is missing and when it has no Button.
    auto button = [&](const char* key) {
        GameObject* found = GameObject::Find(std::string("Canvas/HudEditor/Toolbar/") + key);
        return found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
    };
    ASSERT_NE(button("hud.save"), nullptr);
    // The copy moves to (600, 500) and is saved, then reset returns it to (150, 150). Only after
    // that is the layout loaded, so the (600, 500) found on the live control must come from the
    // saved file and not from a copy left in place.
    hud->RectTransform[0]->SetAnchoredPosition({600, 500});
    button("hud.save")->onClick.Invoke();
    EXPECT_TRUE(std::filesystem::exists(shell.folder() / "HUDSave.json"));
    button("hud.reset")->onClick.Invoke();
    EXPECT_EQ(hud->RectTransform[0]->anchoredPosition(), engine::Vector2(150, 150));
    button("hud.load")->onClick.Invoke();
    EXPECT_EQ(live[0]->anchoredPosition(), engine::Vector2(600, 500)) << "the live control follows";
    button("hud.close")->onClick.Invoke();
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    engine::Paths::ResetOverrides();
}

}  // namespace
}  // namespace content_tests

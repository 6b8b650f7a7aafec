/*
 * Exercises the pop-up messages and the interface sounds, both of which make short-lived objects
 * that remove themselves. A message is asked for by a text index and an icon index. It appears as
 * a child of the pop-up layer, so the layer's child count tells how many are showing. Bad indices
 * are logged as warnings and leave what is shown alone, while a missing layer is an error and
 * gives null.
 */
#include "content/templates/InterfaceSounds.h"
#include "content/templates/PopUpTemplate.h"

#include "game/shell/Language.h"
#include "game/shell/MessageDisplay.h"
#include "game/shell/PrefabSpawner.h"
#include "game/shell/ShellWorld.h"
#include "game/shell/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace content_tests {
namespace {

using game::Language;
using game::MessageDisplay;
using game::PrefabSpawner;

// A screen with the pop-up layer, as a game scene has it.
struct PopUpScreen {
    // The shell member is constructed before this body runs, so a world already exists when the
    // canvas is created. The closing step gives the new layer one frame before a message is asked
    // for.
    PopUpScreen() {
        engine::GameObject* canvas =
            engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        layer = content::AddPopUpLayer(canvas);
        shell.world().Step();
    }
    int PopUps() const { return layer->transform().childCount(); }

    shell_tests::ShellWorld shell;
    engine::GameObject* layer = nullptr;
};

// Index must be valid here, as it picks the element of Text directly. The result is null if that
// object has no Text component.
engine::Text* ShownText(const MessageDisplay& display) {
    return display.Text[static_cast<size_t>(display.Index)]->GetComponent<engine::Text>();
}

TEST(PopUp, ShowsTheMessageInTheChosenLanguageWithItsIcon) {
    PopUpScreen screen;
    // The language is set before the message is made, so the pop-up comes up in Spanish at once.
    Language::Choose(Language::kSpanish);
    MessageDisplay* display = PrefabSpawner::ShowMessage(4, 3);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(ShownText(*display)->text, "¡Bienvenido a la ciudad!");
    // Text holds one object per message, and exactly the one at index 4 may be active. Two active
    // ones would draw over each other.
    for (size_t k = 0; k < display->Text.size(); ++k) {
        EXPECT_EQ(display->Text[k]->activeSelf(), k == 4) << k;
    }
    EXPECT_TRUE(display->Image->gameObject()->activeSelf());
    EXPECT_EQ(display->Image->sprite, display->Sprite[3]);
    EXPECT_FALSE(display->TextEntrega->gameObject()->activeSelf());
}

TEST(PopUp, TheDeliveryMessageShowsItsProgressInsteadOfAnIcon) {
    PopUpScreen screen;
    MessageDisplay* display =
        PrefabSpawner::ShowMessage(MessageDisplay::kDeliveryProgressMessage, 0);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->Image->gameObject()->activeSelf());
    EXPECT_TRUE(display->TextEntrega->gameObject()->activeSelf());
    EXPECT_EQ(ShownText(*display)->text, "Entrega iniciada");
}

// Three refusals give three warnings: icon 99 on creation, then texts 12 and -1. The bad icon only
// hides the image, so the message still appears, and the bad texts leave Index at 4.
TEST(PopUp, UnknownMessagesAndIconsAreRefusedWithAWarning) {
    PopUpScreen screen;
    MessageDisplay* display = PrefabSpawner::ShowMessage(4, 99);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->Image->gameObject()->activeSelf());
    display->SetIndex(12, 0);
    display->SetIndex(-1, 0);
    EXPECT_EQ(display->Index, 4);
    EXPECT_EQ(screen.shell.log().Count(engine::LogLevel::Warning), 3);
}

struct MoneyCase {
    int language;
    const char* text;
};

class PopUpMoney : public testing::TestWithParam<MoneyCase> {};

// The amount is set first and SetMoneyLanguage then rewrites the label from it, so 2000 becomes
// "$2,000.00" in English. The last check ties message 3 to that very label.
TEST_P(PopUpMoney, APaymentReadsInTheLanguagesCurrency) {
    PopUpScreen screen;
    Language::Choose(GetParam().language);
    MessageDisplay* display = PrefabSpawner::ShowMessage(3, 2);
    ASSERT_NE(display, nullptr);
    display->Valor = 2000;
    display->SetMoneyLanguage();
    EXPECT_EQ(display->MoneyLanguage->text, GetParam().text);
    EXPECT_EQ(ShownText(*display), display->MoneyLanguage.get());
}

INSTANTIATE_TEST_SUITE_P(Languages, PopUpMoney,
                         testing::Values(MoneyCase{0, "Pagamento recebido: R$\u00A02.000,00"},
                                         MoneyCase{1, "Payment received: $2,000.00"},
                                         MoneyCase{2, "Pago recibido: 2.000,00\u00A0€"}));

// The times fit a message that stays opaque for 2 s and then fades evenly over 2 s. The second
// starts 0.5 s later, so at 3.0 s the first is 1 s into its fade (alpha 0.5) and the second 0.5 s
// (alpha 0.75).
TEST(PopUp, TwoInARowBothShowAndEachFadesAfterItsOwnTime) {
    PopUpScreen screen;
    MessageDisplay* first = PrefabSpawner::ShowMessage(0, 0);
    screen.shell.world().StepSeconds(0.5);
    MessageDisplay* second = PrefabSpawner::ShowMessage(9, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(screen.PopUps(), 2);
    auto placeOf = [](MessageDisplay* display) {
        return dynamic_cast<engine::RectTransform&>(display->transform()).anchoredPosition().y;
    };
    EXPECT_LT(placeOf(second), placeOf(first) - 100.0f) << "stacked below, not over it";
    // These references turn false once their object is destroyed. The raw pointers would dangle by
    // then, so the later checks use only the references.
    engine::Ref<MessageDisplay> firstRef(first);
    engine::Ref<MessageDisplay> secondRef(second);

    screen.shell.world().StepSeconds(1.4);  // 1.9 s after the first
    EXPECT_FLOAT_EQ(first->canvasGroup->alpha, 1.0f);
    screen.shell.world().StepSeconds(1.1);  // 3.0 s
    EXPECT_NEAR(first->canvasGroup->alpha, 0.5f, 0.03f);
    EXPECT_NEAR(second->canvasGroup->alpha, 0.75f, 0.03f);
    screen.shell.world().StepSeconds(1.1);  // 4.1 s
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef);
    screen.shell.world().StepSeconds(0.5);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(screen.PopUps(), 0);
}

TEST(PopUp, ASceneWithoutThePopUpObjectSaysSo) {
    shell_tests::ShellWorld shell;
    EXPECT_EQ(PrefabSpawner::ShowMessage(4, 0), nullptr);
    EXPECT_TRUE(shell.log().Contains(engine::LogLevel::Error, "cannot be shown"));
}

TEST(SoundManager, PlaysOneShotsAtTheCameraThatGoAwayAfterTheirClip) {
    shell_tests::ShellWorld shell;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Made twice on purpose: after a frame only one manager may remain.
    engine::Object::Instantiate(content::InterfaceSoundsTemplate());
    engine::Object::Instantiate(content::InterfaceSoundsTemplate());
    shell.world().Step();
    game::SoundManager* sounds = game::SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::SoundManager>().size(), 1u);

    // Playing the same clip twice must give two children under the camera, so the second does not
    // cut off the first.
    sounds->Play(game::SoundManager::kNotice);
    sounds->Play(game::SoundManager::kNotice);
    engine::GameObject* played = engine::GameObject::Find("Audio_7");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->transform().parent(), &camera->transform());
    EXPECT_TRUE(played->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(camera->transform().childCount(), 2) << "sounds overlap";
    const float length = sounds->Clips[game::SoundManager::kNotice]->length();
    // The extra 0.1 s lets the clip run out before its object is looked for.
    shell.world().StepSeconds(length + 0.1);
    EXPECT_EQ(engine::GameObject::Find("Audio_7"), nullptr);

    // Neither 40 nor -1 is a clip, and each call must add its own warning.
    sounds->Play(40);
    sounds->Play(-1);
    EXPECT_EQ(shell.log().Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace content_tests

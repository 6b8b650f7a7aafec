/*
 * Exercises the garage menu on a scene built by hand: buying, selling, stepping through the lists,
 * city extras, gaps among the cars, currencies and stored positions. Garage::Open seeds the money,
 * creates Save, then the menu with its entries and widgets, and runs one frame. The tests call the
 * menu's methods directly and compare its widgets, the fields of Save and the preference store,
 * which must agree. A stored value that the menu should find at its start has to be written before
 * Open.
 */
#include "game/shell/MenuRovanta.h"

#include "game/camera/AnimationCamera.h"
#include "game/shell/Language.h"
#include "game/shell/MoneyFormat.h"
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"
#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell_tests {
namespace {

using engine::GameObject;
using game::MenuRovanta;

// Values for the camera's AI field, which decides the list that Next moves through. With 0, as one
// Stepping case shows, the motorcycle position stays where it is.
constexpr int kBikesView = 1;
constexpr int kCarsView = 2;

// A garage of `prices.size()` motorcycles (the first owned) and the cars of `carIds`.
class Garage : public testing::Test {
protected:
    // Needs at least one price, because entry 0 of the owned table is written without a check.
    void Open(const std::vector<float>& prices, float money,
              const std::vector<int>& carIds = {0, 1}) {
        // Save takes its money from the store when it wakes, so the amount has to be there before
        // the component is added.
        shell_.store().SetFloat(game::Save::kMoneyKey, money);
        save_ = GameObject::Create("Save")->AddComponent<game::Save>();
        // Replaces the tables in memory only; the store does not learn of them here.
        save_->Status.assign(prices.size(), 0);
        save_->Status[0] = 1;
        save_->CityBike.assign(prices.size(), 0);
        GameObject* canvas = GameObject::Create("Menu");
        menu_ = canvas->AddComponent<MenuRovanta>();
        for (size_t i = 0; i < prices.size(); ++i) {
            auto* entry = GameObject::Create("Bike-" + std::to_string(i))
                              ->AddComponent<game::MotorcycleStatus>();
            entry->ID = static_cast<int>(i);
            entry->Preço = prices[i];
            // Save was created before these entries, so its owned table is copied to each of them
            // by hand.
            entry->Status = save_->Status[i];
            menu_->Motos.emplace_back(entry);
        }
        for (size_t i = 0; i < carIds.size(); ++i) {
            auto* entry = GameObject::Create("Car-" + std::to_string(i))
                              ->AddComponent<game::MotorcycleStatus>();
            entry->Car = true;
            // The ID may differ from the slot i: the GapCar cases pass 999 to mark a slot without
            // a car.
            entry->ID = carIds[i];
            menu_->Carros.emplace_back(entry);
        }
        camera_ = GameObject::Create("Camera")->AddComponent<game::AnimationCamera>();
        camera_->AI = kBikesView;
        menu_->AnimationCamera = camera_;
        for (size_t b = 0; b < menu_->Buttons.size(); ++b) {
            menu_->Buttons[b] = GameObject::Create("Button-" + std::to_string(b));
        }
        menu_->Money = GameObject::Create("Money")->AddComponent<engine::Text>();
        menu_->Preços = GameObject::Create("Price")->AddComponent<engine::Text>();
        menu_->RS = GameObject::Create("RS")->AddComponent<engine::Text>();
        menu_->CityBike = GameObject::Create("City")->AddComponent<engine::Toggle>();
        menu_->TextCityBike = GameObject::Create("CityCount")->AddComponent<engine::Text>();
        menu_->UI = {GameObject::Create("Figure-0"), GameObject::Create("Figure-1")};
        // The frame comes last so that the menu runs with its lists, camera, buttons and texts all
        // in place.
        shell_.world().Step(1);
    }

    // Shows motorcycle `i` as the arrows would.
    void Show(int i) {
        // Next(1) goes forward and Next(0) back. An i past the last motorcycle would never be
        // reached, because Next stops at the end of the list, and the loop would not finish.
        while (menu_->BikeSelectedIndex < i) {
            menu_->Next(1);
        }
        while (menu_->BikeSelectedIndex > i) {
            menu_->Next(0);
        }
    }

    bool ButtonShown(int b) const { return menu_->Buttons[static_cast<size_t>(b)]->activeSelf(); }

    ShellWorld shell_;
    game::Save* save_ = nullptr;
    MenuRovanta* menu_ = nullptr;
    game::AnimationCamera* camera_ = nullptr;
};

struct PurchaseCase {
    float money;
    float price;
    bool bought;
};

// The parameter comes in through WithParamInterface because Garage itself has none; that lets the
// plain TEST_F tests share the same fixture.
class Purchase : public Garage, public testing::WithParamInterface<PurchaseCase> {};

// The test is "at least the price": the whole of the money buys a motorcycle of that price.
TEST_P(Purchase, BuysOnlyWithAtLeastThePriceAndKeepsItAfterARestart) {
    const PurchaseCase& c = GetParam();
    Open({0.0f, c.price}, c.money);
    Show(1);
    EXPECT_TRUE(ButtonShown(MenuRovanta::kBuyButton));
    // Compares two truths, so the label must be red when the money falls short and must not be red
    // otherwise. It has to be read before Comprar, since a purchase changes the price shown.
    EXPECT_EQ(menu_->Preços->color == engine::Color(1, 0, 0, 1), !c.bought) << "red when short";
    menu_->Comprar();
    EXPECT_FLOAT_EQ(save_->Money, c.bought ? c.money - c.price : c.money);
    EXPECT_EQ(save_->Status[1], c.bought ? 1 : 0);
    EXPECT_EQ(ButtonShown(MenuRovanta::kRideButton), c.bought);
    // Save stays in memory while the store is read again from disk, so the next two checks compare
    // the file with the live state.
    shell_.Restart();
    EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), c.bought ? 1 : 0);
    EXPECT_FLOAT_EQ(shell_.store().GetFloat(game::Save::kMoneyKey), save_->Money);
}

// The cases are exactly the price, more than the price (5000 - 2000 leaves 3000) and one unit
// short, where the money stays at 1999.
INSTANTIATE_TEST_SUITE_P(Money, Purchase,
                         testing::Values(PurchaseCase{2000.0f, 2000.0f, true},
                                         PurchaseCase{5000.0f, 2000.0f, true},
                                         PurchaseCase{1999.0f, 2000.0f, false}));

TEST_F(Garage, AnOwnedMotorcycleShowsHalfItsPriceAndSellsForExactlyThat) {
    Open({0.0f, 10000.0f}, 10000.0f);
    Show(1);
    menu_->Comprar();
    ASSERT_FLOAT_EQ(save_->Money, 0.0f);
    const int language = game::Language::Current();
    // The expected text is formatted in the current language, so the test holds whichever language
    // is active. Half of 10000 is 5000, the same sum that Sell pays below.
    EXPECT_EQ(menu_->Preços->text, game::MoneyFormat::Currency(5000.0, language));
    EXPECT_TRUE(ButtonShown(MenuRovanta::kSellButton));
    menu_->Sell();
    EXPECT_FLOAT_EQ(save_->Money, 5000.0f);
    EXPECT_EQ(save_->Status[1], 0);
    EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), 0);
    EXPECT_TRUE(ButtonShown(MenuRovanta::kBuyButton));
}

// Lent by an advert for the run: selling it would pay half a price never paid.
TEST_F(Garage, AMotorcycleLentByAnAdvertCannotBeSold) {
    Open({0.0f, 8000.0f}, 100.0f);
    Show(1);
    game::MotorcycleStatus* entry = menu_->ShownBike();
    // The flag has to be set before SaveMotorcycleStatus runs, which keeps an advert's unlock out
    // of the store.
    entry->ADS = true;
    entry->Status = 1;
    save_->MotorcycleStatusEntry = entry;
    save_->SaveMotorcycleStatus(1);
    // The entry was changed without the menu knowing, so its buttons have to be set again.
    menu_->SetBike();
    EXPECT_FALSE(ButtonShown(MenuRovanta::kSellButton));
    // Called although the button is hidden: Sell must refuse by itself and not rely on the button.
    menu_->Sell();
    EXPECT_FLOAT_EQ(save_->Money, 100.0f);
    EXPECT_EQ(save_->Status[1], 1);
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "cannot be sold"));
    EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), 0) << "lent, not owned for good";
}

// Once paid for, the motorcycle is the player's for good, whatever an advert did before.
TEST_F(Garage, BuyingAMotorcycleOnceLentByAnAdvertOwnsItForGood) {
    Open({0.0f, 3000.0f}, 3000.0f);
    Show(1);
    game::MotorcycleStatus* entry = menu_->ShownBike();
    // The flag is set while the motorcycle is still unowned. Were it to survive the purchase,
    // saving would treat the motorcycle as lent and the next launch would lose it, so the flag and
    // the stored 1 are both checked.
    entry->ADS = true;
    menu_->Comprar();
    EXPECT_FLOAT_EQ(save_->Money, 0.0f);
    EXPECT_FALSE(entry->ADS);
    EXPECT_EQ(shell_.store().GetInt(game::Save::BikeKey(1)), 1);
}

// A case walks `from` steps forward in the given view, then takes one step in `direction`, where 1
// is forward and 0 is back.
struct StepCase {
    int view;
    int from;
    int direction;
    int expected;
};

class Stepping : public Garage, public testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, StopsAtBothEndsOfTheList) {
    const StepCase& c = GetParam();
    // Both lists hold three entries, so 2 is the last position in either view.
    Open({0.0f, 1.0f, 2.0f}, 0.0f, {0, 1, 2});
    camera_->AI = c.view;
    for (int k = 0; k < c.from; ++k) {
        menu_->Next(1);
    }
    menu_->Next(c.direction);
    const int shown = c.view == kCarsView ? menu_->CarSelectedIndex : menu_->BikeSelectedIndex;
    EXPECT_EQ(shown, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, Stepping,
                         testing::Values(StepCase{kBikesView, 2, 1, 2},
                                         StepCase{kBikesView, 0, 0, 0},
                                         StepCase{kBikesView, 1, 1, 2},
                                         StepCase{kCarsView, 2, 1, 2}, StepCase{kCarsView, 0, 0, 0},
                                         StepCase{0, 0, 1, 0}));

TEST_F(Garage, NoMoreThanSixCityExtrasAreSwitchedOn) {
    Open(std::vector<float>(8, 0.0f), 0.0f);
    // Open marks only the first as owned. Here all eight are, so that ownership cannot be what
    // stops the seventh extra.
    save_->Status.assign(8, 1);
    for (int i = 0; i < 6; ++i) {
        Show(i);
        menu_->EnableCityBike();
    }
    ASSERT_EQ(menu_->TextCityBike->text, "6");
    Show(6);
    // Puts the toggle on as a click would, but without calling its listeners. The refusal must
    // then turn the widget back off as well as leave the table alone.
    menu_->CityBike->SetIsOnWithoutNotify(true);
    menu_->EnableCityBike();
    EXPECT_FALSE(menu_->CityBike->isOn());
    EXPECT_EQ(save_->CityBike[6], 0);
    EXPECT_EQ(menu_->TextCityBike->text, "6");
    // Frees a place: the count goes from 6 to 5, after which motorcycle 6, refused a moment ago,
    // is accepted and brings it back to 6.
    Show(2);
    menu_->EnableCityBike();
    EXPECT_EQ(save_->CityBike[2], 0) << "switching one off works";
    EXPECT_EQ(menu_->TextCityBike->text, "5");
    Show(6);
    menu_->EnableCityBike();
    EXPECT_EQ(save_->CityBike[6], 1) << "and then another on";
    EXPECT_EQ(menu_->TextCityBike->text, "6");
}

// `ids` lists the car ID of each slot, `slot` is the position to walk to and `gameCar` the car the
// game should get. Real cars have an ID equal to their slot here, so gameCar can be read as
// either.
struct GapCase {
    std::vector<int> ids;
    int slot;
    int gameCar;
};

class GapCar : public Garage, public testing::WithParamInterface<GapCase> {};

// A gap slot (ID 999) gives the car before it; in slot 0 there is none before: the first real
// car after it, never index -1.
TEST_P(GapCar, TheGameSceneGetsARealCarAndTheMenuKeepsItsPosition) {
    const GapCase& c = GetParam();
    Open({0.0f}, 0.0f, c.ids);
    camera_->AI = kCarsView;
    for (int k = 0; k < c.slot; ++k) {
        menu_->Next(1);
    }
    // Two different numbers are kept. With IDs 0, 999, 2 and slot 1, the game gets car 0 while the
    // store keeps position 1, so the menu reopens on the gap. For slot 0 the loop never calls
    // Next, so both must already be right after Open.
    EXPECT_EQ(save_->SelectedCar, c.gameCar);
    EXPECT_EQ(shell_.store().GetInt(game::PrefsKeys::SelectedCar), c.slot);
}

INSTANTIATE_TEST_SUITE_P(Slots, GapCar,
                         testing::Values(GapCase{{0, 999, 2}, 1, 0}, GapCase{{0, 1, 999}, 2, 1},
                                         GapCase{{999, 1, 2}, 0, 1}, GapCase{{0, 1, 2}, 2, 2}));

struct CurrencyCase {
    int language;
    const char* symbol;
};

class Currency : public Garage, public testing::WithParamInterface<CurrencyCase> {};

TEST_P(Currency, PricesReadInTheLanguagesMoney) {
    Open({0.0f, 2500.0f}, 0.0f);
    Show(1);
    // Changing the language must rewrite the symbol, the price and the balance by itself; no Show
    // follows. The balance is a bare number because the symbol has its own text.
    menu_->SetLanguage(GetParam().language);
    EXPECT_EQ(menu_->RS->text, GetParam().symbol);
    EXPECT_EQ(menu_->Preços->text, game::MoneyFormat::Currency(2500.0, GetParam().language));
    EXPECT_EQ(menu_->Money->text, game::MoneyFormat::Number(0.0, GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(Languages, Currency,
                         testing::Values(CurrencyCase{0, "R$"}, CurrencyCase{1, "$"},
                                         CurrencyCase{2, "€"}));

TEST_F(Garage, ALanguageOutsideTheThreeShowsThatTheCurrencyIsNotSupported) {
    Open({0.0f, 2500.0f}, 0.0f);
    Show(1);
    // MoneyFormat writes an unknown language in the Portuguese style, so the message can come only
    // from a check in the menu.
    menu_->SetLanguage(7);
    EXPECT_EQ(menu_->Preços->text, MenuRovanta::kUnsupportedCurrency);
}

TEST_F(Garage, StoredPositionsOutsideTheListsStartAtTheFirst) {
    // 42 and 9 lie past lists of two, and -3 lies before the start. Used as they are, they would
    // index outside the lists.
    shell_.store().SetInt(game::PrefsKeys::BikeSelectedIndex, 42);
    shell_.store().SetInt(game::PrefsKeys::AntBike, -3);
    shell_.store().SetInt(game::PrefsKeys::PlayerIndex, 9);
    Open({0.0f, 1.0f}, 0.0f);
    EXPECT_EQ(menu_->BikeSelectedIndex, 0);
    EXPECT_EQ(menu_->index, 0);
    EXPECT_TRUE(menu_->UI[0]->activeSelf());
    EXPECT_FALSE(menu_->UI[1]->activeSelf());
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "\"BikeSelectedIndex\" 42"));
    EXPECT_TRUE(shell_.log().Contains(engine::LogLevel::Warning, "\"PlayerIndex\" 9"));
}

TEST_F(Garage, AMotorcycleThatIsNotOwnedIsNeverHandedToTheGame) {
    Open({0.0f, 5000.0f}, 0.0f);
    Show(1);
    // Looking at a motorcycle selects it even when it is not owned, so iIndex has to put the
    // selection back; it ends at 0, the one Open marks as owned.
    ASSERT_EQ(save_->SelectedMotorcycle, 1);
    menu_->iIndex();
    EXPECT_EQ(save_->SelectedMotorcycle, 0);
}

}  // namespace
}  // namespace shell_tests

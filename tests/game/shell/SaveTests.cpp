/*
 * Checks how Save fills the store on a first run, validates and caps money, and passes ownership
 * on to the catalogue entries and the store. Save and the store are both reached through
 * process-wide access, so a test opens its own ShellWorld before it creates a Save. Values that
 * Save should find at its start go into the store before CreateSave. The last test has no
 * ShellWorld: a child process plays and is killed, and the parent then reads the file.
 */
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/Save.h"

#include "game/shell/ShellWorld.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace shell_tests {
namespace {

using game::Save;

// Owned at 0 and 2 only. The reseeding test stores a 1 for the other two, so an overwrite shows up
// in both.
const std::vector<int> kTemplateStatus{1, 0, 1, 0};

Save* CreateSave(const std::vector<int>& status = kTemplateStatus, bool brenvik = false) {
    engine::GameObject* object = engine::GameObject::Create("Save");
    // Kept inactive while the fields are set, so that Save wakes with its table in place; on an
    // active object it would wake with an empty one.
    object->SetActive(false);
    auto* save = object->AddComponent<Save>();
    save->Status = status;
    save->Brenvik = brenvik;
    object->SetActive(true);
    return save;
}

// A catalogue entry whose fields are set before it wakes, as a template sets them.
game::MotorcycleStatus* CreateEntry(int id, bool car) {
    engine::GameObject* object = engine::GameObject::Create(car ? "Car" : "Bike");
    object->SetActive(false);
    auto* entry = object->AddComponent<game::MotorcycleStatus>();
    entry->ID = id;
    entry->Car = car;
    object->SetActive(true);
    return entry;
}

TEST(Save, AFirstRunStartsWithTheStartingMoneyAndTheTemplatesOwnedTable) {
    ShellWorld shell;
    Save* save = CreateSave();
    EXPECT_FLOAT_EQ(save->Money, 2000.0f);
    EXPECT_FLOAT_EQ(shell.store().GetFloat("Money-QTR"), 2000.0f);
    for (int i = 0; i < 4; ++i) {
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(shell.store().GetInt(Save::BikeKey(i), -1), kTemplateStatus[i]) << i;
    }
    EXPECT_EQ(save->Status, kTemplateStatus);
}

TEST(Save, TheDeveloperFlagStartsRichButWithinTheExactRange) {
    ShellWorld shell;
    Save* save = CreateSave(kTemplateStatus, true);
    EXPECT_FLOAT_EQ(save->Money, Save::kMaxMoney);
}

TEST(Save, AStoreWithoutTheFirstMotorcyclesKeyIsSeededAgain) {
    ShellWorld shell;
    // Key 0-Bike is left out on purpose. Its absence alone marks the store as new, so the values
    // present for 1 and 3 are replaced too.
    shell.store().SetInt("1-Bike", 1);
    shell.store().SetInt("3-Bike", 1);
    Save* save = CreateSave();
    EXPECT_EQ(shell.store().GetInt("1-Bike"), 0) << "overwritten with the template's value";
    EXPECT_EQ(shell.store().GetInt("3-Bike"), 0);
    EXPECT_EQ(save->Status, kTemplateStatus);
}

TEST(Save, TheOwnedTableReachesTheCatalogueEntries) {
    ShellWorld shell;
    // With this key present Save reads the table instead of seeding it; seeding would set
    // motorcycle 1 to the template's 0.
    shell.store().SetInt("0-Bike", 1);
    shell.store().SetInt("1-Bike", 1);
    game::MotorcycleStatus* bike = CreateEntry(1, false);
    game::MotorcycleStatus* car = CreateEntry(1, true);
    EXPECT_EQ(car->Status, 0) << "a car's state is its own -Car key";
    shell.store().SetInt("1-Car", 1);
    // A new entry finds the key when it wakes, while the car made earlier keeps its 0, as the
    // check after CreateSave shows.
    EXPECT_EQ(CreateEntry(1, true)->Status, 1);
    CreateSave();
    EXPECT_EQ(bike->Status, 1);
    EXPECT_EQ(car->Status, 0) << "the owned table is of motorcycles only";
    EXPECT_EQ(car->StateKey(), "1-Car");
}

TEST(Save, AnInvalidCodeChangesNothingAndWarns) {
    ShellWorld shell;
    Save* save = CreateSave();
    // The table below earns with 1 and spends with -1; 0 is neither.
    EXPECT_FALSE(save->MoneySystem(100.0f, 0));
    EXPECT_FLOAT_EQ(save->Money, 2000.0f);
    EXPECT_FLOAT_EQ(shell.store().GetFloat("Money-QTR"), 2000.0f);
    EXPECT_TRUE(shell.log().Contains(engine::LogLevel::Warning, "Código inválido"));
}

// Each case starts from 2000, and `money` is the balance expected afterwards. `what` also becomes
// the test's name, so it must stay unique once TestNameOf has turned spaces and signs into
// underscores.
struct MoneyCase {
    const char* what;
    float amount;
    int code;
    bool accepted;
    float money;
};

class MoneyChanges : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyChanges, AreWrittenAtOnceOrRefusedWithoutAChange) {
    const MoneyCase& c = GetParam();
    ShellWorld shell;
    Save* save = CreateSave();
    EXPECT_EQ(save->MoneySystem(c.amount, c.code), c.accepted) << c.what;
    EXPECT_FLOAT_EQ(save->Money, c.money) << c.what;
    shell.Restart();
    EXPECT_FLOAT_EQ(shell.store().GetFloat("Money-QTR"), c.money) << c.what;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// 2000.5 is refused against 2000, so the half is not dropped before the comparison. 0.25 is
// accepted, yet the balance stays at 2000 because money is kept in whole units. A negative amount
// must not turn spending into earning, and NaN needs a check of its own because ordinary
// comparisons with it are false.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyChanges,
    testing::Values(MoneyCase{"a purchase", 1500.0f, -1, true, 500.0f},
                    MoneyCase{"all of it", 2000.0f, -1, true, 0.0f},
                    MoneyCase{"more than the player has", 2000.5f, -1, false, 2000.0f},
                    MoneyCase{"a delivery's pay", 350.0f, 1, true, 2350.0f},
                    MoneyCase{"the money code", 1.0e9f, 1, true, Save::kMaxMoney},
                    MoneyCase{"a fraction of a unit", 0.25f, 1, true, 2000.0f},
                    MoneyCase{"a negative amount", -300.0f, -1, false, 2000.0f},
                    MoneyCase{"NaN", kNaN, 1, false, 2000.0f},
                    MoneyCase{"infinity", kInfinity, 1, false, 2000.0f}),
    [](const testing::TestParamInfo<MoneyCase>& info) { return TestNameOf(info.param.what); });

TEST(Save, MoneyAtTheCapStillMovesByWholeUnits) {
    ShellWorld shell;
    Save* save = CreateSave();
    ASSERT_TRUE(save->MoneySystem(1.0e9f, Save::kEarn));
    ASSERT_TRUE(save->MoneySystem(1.0f, Save::kSpend));
    // A float holds every whole number only up to 2^24 = 16777216. Near 1.0e9 its neighbours are
    // 64 apart, so taking away 1 would change nothing; the cap has to stay low enough for steps of
    // one.
    EXPECT_FLOAT_EQ(save->Money, Save::kMaxMoney - 1.0f);
    ASSERT_TRUE(save->MoneySystem(1.0f, Save::kSpend));
    EXPECT_FLOAT_EQ(save->Money, Save::kMaxMoney - 2.0f) << "no step of 64 as past 2^30";
}

TEST(Save, StoredMoneyOutOfRangeIsBroughtBackWithAWarning) {
    ShellWorld shell;
    shell.store().SetFloat("Money-QTR", -50.0f);
    Save* save = CreateSave();
    EXPECT_FLOAT_EQ(save->Money, 0.0f);
    EXPECT_TRUE(shell.log().Contains(engine::LogLevel::Warning, "out of range"));
}

TEST(Save, PurchaseSellAndAdvertUnlock) {
    ShellWorld shell;
    Save* save = CreateSave({1, 0, 0, 0});
    save->SaveMotorcycleStatus(2);
    EXPECT_EQ(save->SelectedMotorcycle, 2);
    EXPECT_EQ(shell.store().GetInt("2-Bike"), 1);

    game::MotorcycleStatus* advertised = CreateEntry(3, false);
    advertised->ADS = true;
    // SaveMotorcycleStatus gets only an index; the advert flag reaches it through this entry,
    // which therefore has to be set first.
    save->MotorcycleStatusEntry = advertised;
    save->SaveMotorcycleStatus(3);
    EXPECT_EQ(save->Status[3], 1);
    EXPECT_EQ(shell.store().GetInt("3-Bike"), 0) << "an advert's unlock lasts the run only";

    save->Sell(2);
    EXPECT_EQ(save->SelectedMotorcycle, 0) << "even with another owned motorcycle selected";
    EXPECT_EQ(shell.store().GetInt("2-Bike"), 0);
}

TEST(Save, IndicesOutsideTheCatalogueAreRefused) {
    ShellWorld shell;
    Save* save = CreateSave();
    // The table has four entries, so 0 to 3 are valid. 9 and -1 miss on either side and log one
    // error each.
    save->SaveMotorcycleStatus(9);
    save->Sell(-1);
    // HasKey is asked because GetInt could not tell a missing key from a stored 0.
    EXPECT_FALSE(shell.store().HasKey("9-Bike"));
    EXPECT_EQ(shell.log().Count(engine::LogLevel::Error), 2);
}

TEST(Save, ASecondSaveRemovesItselfAndTheFirstStays) {
    ShellWorld shell;
    Save* first = CreateSave();
    CreateSave();
    // Gives a removal that is put off until the frame ends the time to happen before Instance is
    // read.
    shell.world().Step();
    EXPECT_EQ(Save::Instance(), first);
}

TEST(Save, AMoneyChangeSurvivesAKillRightAfterIt) {
    testing_support::TempFolder folder;
    const auto file = folder / engine::PrefsStore::kFileName;
    // SIGKILL lets no destructor or exit handler run, so the file holds only what the two calls
    // wrote themselves: 2000 - 1200 = 800 and the new motorcycle. A failed ASSERT in the helper
    // returns only from the helper, and the checks below still run.
    KillRightAfter(file, [](testing_support::HeadlessWorld&) {
        Save* save = CreateSave({1, 0, 0, 0});
        save->MoneySystem(1200.0f, Save::kSpend);
        save->SaveMotorcycleStatus(1);
    });
    engine::PrefsStore store(file);
    EXPECT_FLOAT_EQ(store.GetFloat("Money-QTR"), 800.0f);
    EXPECT_EQ(store.GetInt("1-Bike"), 1);
}

}  // namespace
}  // namespace shell_tests

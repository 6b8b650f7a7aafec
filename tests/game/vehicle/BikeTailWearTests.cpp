/*
 * Checks how wear on a bike's tail part changes the wheelie limits and when that wear reaches the
 * store. Each case builds a bike with a tail attached, sets the lift angle or the wear directly,
 * calls the tail's update by hand or lets the rig step, and then reads the results from the bike's
 * Wheelie settings. The bike and the tail share that Wheelie object, and the tail shares the store
 * with the test, which is how both effects can be seen from outside. The last case leaves the tail
 * without its material and expects it to switch itself off.
 */
#include "BikeTestRig.h"

#include "game/vehicle/Rabeta.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/store/PrefsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using engine::Vector3;
using vehicle_tests::BikeTestRig;

// Each rig keeps its store in a folder of its own: ctest runs the cases of a
// table in parallel processes, which must not share one database file.
struct TailRig {
    // Declared first so that it is destroyed last: members go in reverse order, so the store and
    // the rig let go before the folder does.
    testing_support::TempFolder folder;
    BikeTestRig rig;
    game::BikeController* bike = nullptr;
    game::Rabeta* tail = nullptr;
    std::shared_ptr<engine::PrefsStore> prefs;

    TailRig() {
        prefs = std::make_shared<engine::PrefsStore>(folder / "prefs.db");
        bike = rig.AddBike();
        engine::GameObject* part = engine::GameObject::Create("Tail");
        part->transform().SetParent(&bike->transform(), false);
        tail = part->AddComponent<game::Rabeta>();
        tail->MaterialTalling = std::make_shared<engine::Material>();
        // Together with the suffix Rabeta this makes the store key "3Rabeta" that the tests look
        // up.
        tail->WorkshopID = "3";
        tail->Prefs = prefs;
        bike->Wheelie.Rabeta = tail;
        rig.Steps(20);
    }

    // A scrape started on the ground and worn for a second.
    void StartScrape() {
        // One degree past the limit counts as scraping. The zero-time update lets the tail take in
        // the new angle without adding wear, PlayRaspagem then starts the scrape, and the last
        // update adds one second of wear.
        bike->Wheelie.RealWheelie = tail->AngleRaspagem + 1.0f;
        tail->UpdateWear(0.0f, true);
        tail->PlayRaspagem(true);
        tail->UpdateWear(1.0f, true);
    }
};

struct WearCase {
    float wear;
    float angle;
    float maxWheeli;
};

class TailWearAngleTest : public testing::TestWithParam<WearCase> {};

TEST_P(TailWearAngleTest, AWornTailScrapesLaterAndRisesHigher) {
    TailRig made;
    // The wear is set directly, and an update of zero seconds off the ground recomputes the angles
    // without adding to it.
    made.tail->externalInfluence = GetParam().wear;
    made.tail->UpdateWear(0.0f, false);
    EXPECT_FLOAT_EQ(made.bike->Wheelie.AngleRaspagem, GetParam().angle);
    EXPECT_FLOAT_EQ(made.bike->Wheelie.maxWheeli, GetParam().maxWheeli);
}

// The rig tunes the scrape angle to 40. Wear of 0.5 raises it by 10 to 50 and full wear by 20 to
// 60, while maxWheeli stays 10 above it: 50, 60 and 70.
INSTANTIATE_TEST_SUITE_P(Cases, TailWearAngleTest,
                         testing::Values(WearCase{0.0f, 40.0f, 50.0f}, WearCase{0.5f, 50.0f, 60.0f},
                                         WearCase{1.0f, 60.0f, 70.0f}));

TEST(TailWear, ScrapingWearsTheTailOnlyWhileTheRearWheelIsDown) {
    TailRig made;
    // 45 is past the unworn limit of 40 in both updates, so the grounded flag is the one thing
    // that differs between them. One grounded second then adds exactly Speed.
    made.bike->Wheelie.RealWheelie = 45.0f;
    made.tail->UpdateWear(1.0f, false);
    EXPECT_FLOAT_EQ(made.tail->externalInfluence, 0.0f);
    made.tail->UpdateWear(1.0f, true);
    EXPECT_FLOAT_EQ(made.tail->externalInfluence, made.tail->Speed);
    EXPECT_TRUE(made.tail->BoolRaspagem);
}

enum class ScrapeEnd { BelowTheAngle, LeavingTheGround, Crash };

class TailWearStoreTest : public testing::TestWithParam<ScrapeEnd> {};

TEST_P(TailWearStoreTest, EveryEndOfAScrapeStoresTheWear) {
    TailRig made;
    made.StartScrape();
    ASSERT_TRUE(made.bike->Wheelie.Raspagem);
    const float wear = made.tail->externalInfluence;
    ASSERT_GT(wear, 0.0f);
    // The key must still be missing here; otherwise the check after the switch could not tell that
    // the end of the scrape wrote it.
    EXPECT_FALSE(made.prefs->HasKey("3Rabeta"));
    switch (GetParam()) {
        case ScrapeEnd::BelowTheAngle:
            made.bike->Wheelie.RealWheelie = 0.0f;
            // The zero-time update notices the lowered angle without changing the wear, so
            // PlayRaspagem finds the scrape over and the stored value can be compared with the
            // wear read earlier.
            made.tail->UpdateWear(0.0f, true);
            made.tail->PlayRaspagem(true);
            break;
        case ScrapeEnd::LeavingTheGround:
            // This end and the crash are left for the rig's steps to notice, with no direct call
            // to the tail.
            made.bike->transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
            made.rig.Steps(2);
            break;
        case ScrapeEnd::Crash:
            made.bike->Wheelie.InCrash = true;
            made.rig.Steps(1);
            break;
    }
    EXPECT_FALSE(made.bike->Wheelie.Raspagem);
    // The fallback of -1 cannot be mistaken for wear, which was checked to be above zero, so a
    // missing key fails here.
    EXPECT_NEAR(made.prefs->GetFloat("3Rabeta", -1.0f), wear, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TailWearStoreTest,
                         testing::Values(ScrapeEnd::BelowTheAngle, ScrapeEnd::LeavingTheGround,
                                         ScrapeEnd::Crash));

TEST(TailWear, StoredWearIsReadBackByTheNextTail) {
    TailRig made;
    const auto file = made.folder / "stored.db";
    // The temporary store is destroyed at the end of this statement, before the next line opens
    // the same file, so the value has to come back from disk.
    engine::PrefsStore(file).SetFloat("3Rabeta", 0.5f);
    made.tail->Prefs = std::make_shared<engine::PrefsStore>(file);
    // The rig has already stepped with the other store, so Start is called by hand to read from
    // the new one. The stored 0.5 then gives 40 + 10 = 50.
    made.tail->Start();
    made.tail->UpdateWear(0.0f, false);
    EXPECT_FLOAT_EQ(made.bike->Wheelie.AngleRaspagem, 50.0f);
}

TEST(TailWear, WithoutATailMaterialTheAccessorySwitchesOff) {
    // Built by hand because TailRig gives its tail a material, and its absence is the point here.
    BikeTestRig rig;
    game::BikeController* bike = rig.AddBike();
    engine::GameObject* part = engine::GameObject::Create("Tail");
    part->transform().SetParent(&bike->transform(), false);
    auto* tail = part->AddComponent<game::Rabeta>();
    rig.Steps(2);
    EXPECT_FALSE(tail->enabled());
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Warning, "without a tail material"));
}

}  // namespace

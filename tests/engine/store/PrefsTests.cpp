/*
 * Checks that Prefs hands out one shared PrefsStore, writes it out on Close, and opens the data
 * folder's file when nothing is open. The store is shared between tests, so each one closes it
 * before its TempFolder goes away.
 */
#include "engine/store/Prefs.h"

#include "engine/store/Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::TempFolder;

TEST(Prefs, EveryCallerReachesTheOneOpenStore) {
    TempFolder folder;
    Prefs::Open(folder / PrefsStore::kFileName);
    Prefs::Store().SetInt("Shared", 7);
    EXPECT_EQ(&Prefs::Store(), &Prefs::Store());
    EXPECT_EQ(Prefs::Store().File(), folder / PrefsStore::kFileName);
    EXPECT_EQ(Prefs::Store().GetInt("Shared"), 7);
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
}

TEST(Prefs, ClosingFlushesAndReopeningReadsWhatWasWritten) {
    TempFolder folder;
    Prefs::Open(folder / PrefsStore::kFileName);
    Prefs::Store().SetFloat("Money-QTR", 1234.0f);
    Prefs::Close();
    Prefs::Open(folder / PrefsStore::kFileName);
    EXPECT_FLOAT_EQ(Prefs::Store().GetFloat("Money-QTR"), 1234.0f);
    Prefs::Close();
}

TEST(Prefs, WithoutAnOpenStoreTheDataFoldersIsOpenedOnFirstUse) {
    TempFolder folder;
    // A store left open by an earlier test would be returned as it is, so it is closed first.
    Prefs::Close();
    Paths::SetDataFolder(folder.Path());
    EXPECT_EQ(Prefs::Store().File(), folder / PrefsStore::kFileName);
    Prefs::Close();
    Paths::ResetOverrides();
}

}  // namespace
}  // namespace engine

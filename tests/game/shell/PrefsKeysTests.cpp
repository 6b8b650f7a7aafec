/*
 * Pins the spelling of the preference keys that are made from a name or an index. A stored value
 * is found only by its exact key, so a changed spelling would leave existing saves unread.
 */
#include "game/shell/PrefsKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace shell_tests {
namespace {

namespace Keys = game::PrefsKeys;

// `made` already holds the finished key: the Keys functions run while the table is built, before
// the first test starts.
struct KeyCase {
    std::string made;
    const char* expected;
};

class MadeKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(MadeKeys, CarryTheirIndexInDecimalWithoutLeadingZeros) {
    EXPECT_EQ(GetParam().made, GetParam().expected);
}

// The families place the index differently: in front (12-Bike), directly behind (CameraIndex1), or
// after a dash or an underscore (Molejo-4, ScaleY_3). They cannot share one pattern.
INSTANTIATE_TEST_SUITE_P(
    Table, MadeKeys,
    testing::Values(KeyCase{Keys::Bike(0), "0-Bike"}, KeyCase{Keys::Bike(12), "12-Bike"},
                    KeyCase{Keys::Car(3), "3-Car"}, KeyCase{Keys::CameraIndex(1), "CameraIndex1"},
                    KeyCase{Keys::ItemCentralPitch("Escape", 2), "Escape-Central-2"},
                    KeyCase{Keys::ItemColour("Tank", 0), "Tank0"},
                    KeyCase{Keys::ItemRabeta("Tail"), "TailRabeta"},
                    KeyCase{Keys::LastTexturePath("Sticker"), "LastTexturePathSticker"},
                    KeyCase{Keys::Molejo(4), "Molejo-4"},
                    KeyCase{Keys::MolejoFirst(4), "MolejoFirst-4"},
                    KeyCase{Keys::SkinInUse("Bike1", 2), "Bike1CarTex_Using_2"},
                    KeyCase{Keys::ClothingSelectIndex("P0", 5), "P0Clothing_SelectIndex_5"},
                    KeyCase{Keys::OutfitTrousers("P0"), "P0outfit_calca"},
                    KeyCase{Keys::PaintRed(7), "VehicleColors-Recorder-7"},
                    KeyCase{Keys::PanelScaleY(3), "ScaleY_3"}));

}  // namespace
}  // namespace shell_tests

/*
 * Fixes the exact text under which progress, settings and customisation are stored. Plain
 * constants serve single values, and the functions build one key per index, item or prefix.
 * Lookups go by the whole string, so changing a spelling, even an odd one, leaves values saved by
 * players under the old name unread. Two functions must not produce the same text either, or one
 * value would overwrite the other.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// Every key the game keeps in the PrefsStore, in one place, so that the writer and the readers of
// a key can never spell it differently. Keys that carry an index or an identifier are made by
// the functions below (indices in decimal, without leading zeros).
namespace PrefsKeys {

// Progress and choices.
inline constexpr const char* Money = "Money-QTR";
inline constexpr const char* SelectedMotorcycle = "SelectedMotorcycle";
inline constexpr const char* SelectedCar = "SelectedCar";
inline constexpr const char* BikeSelectedIndex = "BikeSelectedIndex";
inline constexpr const char* AntBike = "AntBike";
inline constexpr const char* AntCar = "AntCar";
inline constexpr const char* CarSelectedIndex = "CarSelectedIndex";
inline constexpr const char* PlayerIndex = "PlayerIndex";
inline constexpr const char* ChristmasGift = "PresenteNatal-1";
inline constexpr const char* Tutorial = "Tutorial";
// Its presence alone, whatever its value, makes PreloadManager::Run wipe the store. Nothing in the
// game may write it, or the next launch would erase all progress.
inline constexpr const char* OldLayoutMarker = "PBRMoneySystem";
inline constexpr const char* TimesLaunched = "TimesLaunched-KZ";

// Controls, camera and display.
inline constexpr const char* SetController = "SetController";
inline constexpr const char* Manual = "Manual";
inline constexpr const char* LookSensitivity = "SensibilidadeSlider";
inline constexpr const char* ControlsAlpha = "SliderAlpha";
// The accented letters are part of the key, so the file's encoding has to stay the same for saved
// values to be found.
inline constexpr const char* CameraReach = "VisualizaçãoSlider";
inline constexpr const char* FixedCamera = "FixedCamera";
inline constexpr const char* SetCameraV2 = "SetCameraV2";
inline constexpr const char* HudMobile = "HUDMobile";
inline constexpr const char* Police = "PM-IsOn";
inline constexpr const char* Traffic = "VehicleTraffic-IsOn";
inline constexpr const char* Quality = "Quality";
inline constexpr const char* Language = "Language";
inline constexpr const char* Fps = "FPS";
inline constexpr const char* ColourEffect = "Efeito Visual";
inline constexpr const char* RenderScale = "Resolução";
inline constexpr const char* Shadows = "Sombra";
// A different entry from Quality above, despite the similar constant name, and from "Textura
// Intensa" below.
inline constexpr const char* QualityLevel = "Textura";
inline constexpr const char* Anisotropic = "Textura Intensa";

// Customisation.
inline constexpr const char* ColoursSeeded = "NewIDColor";
inline constexpr const char* SkinBoxHidden = "SaveLoadCaixa";
inline constexpr const char* OldClothingCleared = "DellSafe";
inline constexpr const char* SelectVehicles = "SelectVehicles";
inline constexpr const char* Hud = "HUD";

// Keys made of an index or an identifier.
inline std::string Bike(int motorcycle) {
    return std::to_string(motorcycle) + "-Bike";
}
// The suffix keeps car 3 and motorcycle 3 apart, since both lists may use the same numbers.
inline std::string Car(int vehicle) {
    return std::to_string(vehicle) + "-Car";
}
inline std::string CameraIndex(int player) {
    return "CameraIndex" + std::to_string(player);
}
// The item's name comes first, so names must be unique and stay unchanged between runs.
inline std::string ItemIndex(std::string_view item) {
    return std::string(item) + "-Index";
}
inline std::string ItemSlider(std::string_view item) {
    return std::string(item) + "-BH-";
}
inline std::string ItemCentral(std::string_view item) {
    return std::string(item) + "-Central";
}
// Gives the same text as ItemIndex called with the name plus "-Central", so no item may be named
// that way.
inline std::string ItemCentralIndex(std::string_view item) {
    return std::string(item) + "-Central-Index";
}
// Item "A" with sound 2 gives "A-Central-2"; the number keeps it apart from ItemCentral and
// ItemCentralIndex.
inline std::string ItemCentralPitch(std::string_view item, int sound) {
    return std::string(item) + "-Central-" + std::to_string(sound);
}
// Nothing separates the name from the number: "A1" with material 2 and "A" with material 12 both
// give "A12". Names must not differ only by trailing digits.
inline std::string ItemColour(std::string_view item, int material) {
    return std::string(item) + std::to_string(material);
}
inline std::string ItemRabeta(std::string_view item) {
    return std::string(item) + "Rabeta";
}
inline std::string ItemImported(std::string_view item) {
    return std::string(item) + "AD";
}
inline std::string LastTexturePath(std::string_view item) {
    return "LastTexturePath" + std::string(item);
}
inline std::string Molejo(int motorcycle) {
    return "Molejo-" + std::to_string(motorcycle);
}
// A separate entry beside Molejo: motorcycle 4 has both "Molejo-4" and "MolejoFirst-4".
inline std::string MolejoFirst(int motorcycle) {
    return "MolejoFirst-" + std::to_string(motorcycle);
}
inline std::string ImagePath(std::string_view loader) {
    return "ImagePath_" + std::string(loader);
}
// The prefix leads the key, so the same slot number can hold one value per prefix. This key and
// the next two differ only in the middle part: HasP, HasS and Using.
inline std::string SkinHasMain(std::string_view prefix, int slot) {
    return std::string(prefix) + "CarTex_HasP_" + std::to_string(slot);
}
inline std::string SkinHasSecond(std::string_view prefix, int slot) {
    return std::string(prefix) + "CarTex_HasS_" + std::to_string(slot);
}
inline std::string SkinInUse(std::string_view prefix, int slot) {
    return std::string(prefix) + "CarTex_Using_" + std::to_string(slot);
}
inline std::string ClothingEnable(std::string_view prefix, int slot) {
    return std::string(prefix) + "Clothing_Enable_" + std::to_string(slot);
}
inline std::string ClothingIndex(std::string_view prefix, int slot) {
    return std::string(prefix) + "Clothing_Index_" + std::to_string(slot);
}
// Stored beside ClothingIndex, not in place of it; the same prefix and slot have an entry under
// each.
inline std::string ClothingSelectIndex(std::string_view prefix, int slot) {
    return std::string(prefix) + "Clothing_SelectIndex_" + std::to_string(slot);
}
// Takes no slot, so there is one value per prefix; an empty prefix leaves just "outfit_blusa".
inline std::string OutfitShirt(std::string_view prefix) {
    return std::string(prefix) + "outfit_blusa";
}
inline std::string OutfitTrousers(std::string_view prefix) {
    return std::string(prefix) + "outfit_calca";
}
// The paint keys of vehicle number n: red, green, blue and alpha.
inline std::string PaintRed(int n) {
    return "VehicleColors-Recorder-" + std::to_string(n);
}
inline std::string PaintGreen(int n) {
    return "VehicleColors-G-" + std::to_string(n);
}
inline std::string PaintBlue(int n) {
    return "VehicleColors-B-" + std::to_string(n);
}
inline std::string PaintAlpha(int n) {
    return "VehicleColors-A-" + std::to_string(n);
}
// The on-foot panel's control placement; `control` is the control's index.
inline std::string PanelPositionX(int control) {
    return "PositionX_" + std::to_string(control);
}
inline std::string PanelPositionY(int control) {
    return "PositionY_" + std::to_string(control);
}
inline std::string PanelScaleX(int control) {
    return "ScaleX_" + std::to_string(control);
}
inline std::string PanelScaleY(int control) {
    return "ScaleY_" + std::to_string(control);
}

}  // namespace PrefsKeys

}  // namespace game

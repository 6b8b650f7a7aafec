#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AnimationCamera;
class LoadADS;
class MotorcycleStatus;
class Save;

// The garage menu: shows one catalogue motorcycle and one car at a time on the showroom floor,
// steps through them, buys, sells and unlocks motorcycles (an advert unlocks one for the run),
// marks motorcycles to be parked in the city, picks the character and the language, takes the
// Christmas gift and the money code.
//
// Stored positions are checked against the lists they index. A motorcycle unlocked by an advert
// is the player's for the run only, so it cannot be sold (its half price would be money from
// nothing), and buying one afterwards owns it for good.
class MenuRovanta : public engine::Behaviour {
public:
    static constexpr int kRideButton = 0;
    static constexpr int kBuyButton = 1;
    static constexpr int kAdvertButton = 2;
    static constexpr int kSellButton = 3;
    static constexpr int kMaxCityBikes = 6;
    static constexpr float kChristmasGift = 19000.0f;
    static constexpr float kMoneyCodeAmount = 1000000000.0f;
    static constexpr int kGapCarId = 999;
    static constexpr const char* kUnsupportedCurrency = "Moeda não suportada";

    std::vector<engine::Ref<MotorcycleStatus>> Motos;
    std::vector<engine::Ref<MotorcycleStatus>> Carros;
    engine::Ref<game::Save> Save;
    engine::Ref<game::LoadADS> LoadADS;
    engine::Ref<game::AnimationCamera> AnimationCamera;
    std::array<engine::Ref<engine::GameObject>, 4> Buttons;
    engine::Ref<engine::Text> Money;
    engine::Ref<engine::Text> Preços;
    engine::Ref<engine::Text> RS;
    engine::Color PreçoColor;
    engine::Ref<engine::Toggle> CityBike;
    engine::Ref<engine::Text> TextCityBike;
    int Add = 0;
    // The flag of the current language: the image and its colour per language.
    engine::Ref<engine::Image> Image;
    std::vector<engine::Color> FlagColors;
    engine::Ref<engine::InputField> InputField;
    // The notice shown when the phone has no network (optional).
    engine::Ref<engine::GameObject> Scene;
    // One showroom figure per playable character.
    std::vector<engine::Ref<engine::GameObject>> UI;
    int index = 0;
    int BikeSelectedIndex = 0;
    int CarSelectedIndex = 0;
    int AntBike = 0;
    int AntCar = 0;
    int AntModo = 0;
    int Language = 0;
    // The money code of this build (16 characters).
    std::string MoneyCode;

    void Start() override;

    void Next(int i);
    void Next();
    void SetBike();
    void SetCar();
    void Comprar();
    void Sell();
    void SaveSelect();
    // The unlock button: a rewarded advert lends the shown motorcycle for this run.
    void UnlockByAdvert();
    void EnableCityBike();
    void iIndex();
    void SetLanguage(int i);
    void LocalCurrency(int i, float valor);
    void Presente();
    void SetStringSenha();
    void SetAudio(int i);
    void LoadScene();

    // The shown motorcycle's entry, or null.
    MotorcycleStatus* ShownBike() const;
    // The car the game scene uses for the shown slot (a gap slot gives the one before it).
    int GameCar(int slot) const;

private:
    static int CheckedIndex(int stored, size_t count, const char* key);
    void ShowMoney();
    void ShowEntry(const std::vector<engine::Ref<MotorcycleStatus>>& list, int hide, int show);
    void ShowButton(int button, bool shown);
    void ShowCharacter();
    int CityBikeCount() const;
    float ShownPrice() const;
    int currencyLanguage_ = 0;
};

}  // namespace game

/*
 * Runs the garage menu: browsing motorcycles, cars and characters, buying and selling, and showing
 * prices in the chosen language. Start restores the stored indexes, hides every entry and then
 * calls the same Set methods that the buttons lead to. SetBike is the centre: it shows the entry,
 * sets the buttons and passes the choice to Save and LoadADS, and LocalCurrency then redraws price
 * and money. Most methods do nothing without Save, so Start has to find it first.
 */
#include "game/shell/MenuRovanta.h"

#include "game/camera/AnimationCamera.h"
#include "game/services/LoadADS.h"
#include "game/shell/Language.h"
#include "game/shell/MoneyFormat.h"
#include "game/shell/MotorcycleStatus.h"
#include "game/shell/PrefsKeys.h"
#include "game/shell/Save.h"
#include "game/shell/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/NetworkService.h"
#include "engine/services/Services.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kStartScene = 0;
constexpr int kBikesView = 1;
constexpr int kCarsView = 2;
const engine::Color kTooExpensive{1.0f, 0.0f, 0.0f, 1.0f};

engine::PrefsStore& Store() {
    return engine::Prefs::Store();
}

// Gives null for an index outside the list as well as for an empty slot, so callers need just one
// test.
MotorcycleStatus* EntryAt(const std::vector<engine::Ref<MotorcycleStatus>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get()
                                                          : nullptr;
}

}  // namespace

// Returns 0 even for an empty list, so the result is not proof that an entry exists; EntryAt still
// has to be asked.
int MenuRovanta::CheckedIndex(int stored, size_t count, const char* key) {
    if (stored >= 0 && static_cast<size_t>(stored) < count) {
        return stored;
    }
    engine::Log::Warning("The stored \"{}\" {} is outside 0..{}; 0 is used", key, stored,
                         count == 0 ? 0 : count - 1);
    return 0;
}

void MenuRovanta::Start() {
    engine::Behaviour::Start();
    Save = game::Save::Instance();
    if (!Save) {
        engine::Log::Error("The garage menu has no progress to show");
        return;
    }
    if (Scene) {
        Scene->SetActive(!engine::Services::Network().IsReachable());
    }
    Save->LoadMoney();
    if (Preços) {
        // Remembered before the first LocalCurrency call, which may paint the price red and needs
        // this colour to restore it.
        PreçoColor = Preços->color;
    }
    const int stored = Store().GetInt(PrefsKeys::Language, game::Language::Current());
    Language = game::Language::IsValid(stored) ? stored : game::Language::Current();
    AntBike = CheckedIndex(Store().GetInt(PrefsKeys::AntBike, 0), Motos.size(), PrefsKeys::AntBike);
    BikeSelectedIndex = CheckedIndex(Store().GetInt(PrefsKeys::BikeSelectedIndex, 0), Motos.size(),
                                     PrefsKeys::BikeSelectedIndex);
    AntCar = CheckedIndex(Store().GetInt(PrefsKeys::AntCar, 0), Carros.size(), PrefsKeys::AntCar);
    CarSelectedIndex = CheckedIndex(Store().GetInt(PrefsKeys::SelectedCar, 0), Carros.size(),
                                    PrefsKeys::SelectedCar);
    if (LoadADS) {
        // The menu is handed over before SetLoadADS runs, and before SetBike passes on the shown
        // motorcycle.
        LoadADS->MenuRovanta = this;
        LoadADS->SetLoadADS();
    }
    // SetBike and SetCar hide just the previous entry, so any others left active in the scene have
    // to be switched off here.
    for (const auto& entry : Motos) {
        if (entry) {
            entry->gameObject()->SetActive(false);
        }
    }
    for (const auto& entry : Carros) {
        if (entry) {
            entry->gameObject()->SetActive(false);
        }
    }
    SetCar();
    SetBike();
    // Goes through Choose, so the language is stored again and its event raised even at start-up.
    // It follows SetBike because the price it redraws belongs to the shown motorcycle.
    SetLanguage(Language);
    ShowMoney();
    index =
        CheckedIndex(Store().GetInt(PrefsKeys::PlayerIndex, 0), UI.size(), PrefsKeys::PlayerIndex);
    ShowCharacter();
}

MotorcycleStatus* MenuRovanta::ShownBike() const {
    return EntryAt(Motos, BikeSelectedIndex);
}

// Hiding comes before showing, so when both indexes are equal, as they can be at start-up, the
// entry ends up visible.
void MenuRovanta::ShowEntry(const std::vector<engine::Ref<MotorcycleStatus>>& list, int hide,
                            int show) {
    if (MotorcycleStatus* old = EntryAt(list, hide)) {
        old->gameObject()->SetActive(false);
    }
    if (MotorcycleStatus* shown = EntryAt(list, show)) {
        shown->gameObject()->SetActive(true);
    }
}

void MenuRovanta::ShowButton(int button, bool shown) {
    if (button >= 0 && static_cast<size_t>(button) < Buttons.size() &&
        Buttons[static_cast<size_t>(button)]) {
        Buttons[static_cast<size_t>(button)]->SetActive(shown);
    }
}

// Steps forward for a non-zero argument and back for zero, stopping at either end: with 4 entries,
// index 3 stays 3. The camera's current view decides which list moves, and other views ignore the
// call.
void MenuRovanta::Next(int i) {
    const int view = AnimationCamera ? AnimationCamera->AI : 0;
    if (view == kCarsView && !Carros.empty()) {
        const int last = static_cast<int>(Carros.size()) - 1;
        CarSelectedIndex =
            i != 0 ? std::min(CarSelectedIndex + 1, last) : std::max(CarSelectedIndex - 1, 0);
        SetCar();
        // Updated only after SetCar, which needs the old index to hide the previous car. The
        // motorcycle branch keeps the same order.
        AntCar = CarSelectedIndex;
        Store().SetInt(PrefsKeys::AntCar, AntCar);
        Store().SetInt(PrefsKeys::CarSelectedIndex, CarSelectedIndex);
    } else if (view == kBikesView && !Motos.empty()) {
        const int last = static_cast<int>(Motos.size()) - 1;
        BikeSelectedIndex =
            i != 0 ? std::min(BikeSelectedIndex + 1, last) : std::max(BikeSelectedIndex - 1, 0);
        SetBike();
        AntBike = BikeSelectedIndex;
        Store().SetInt(PrefsKeys::AntBike, AntBike);
        Store().SetInt(PrefsKeys::BikeSelectedIndex, BikeSelectedIndex);
    }
}

void MenuRovanta::ShowCharacter() {
    for (size_t k = 0; k < UI.size(); ++k) {
        if (UI[k]) {
            UI[k]->SetActive(static_cast<int>(k) == index);
        }
    }
}

void MenuRovanta::Next() {
    if (UI.empty()) {
        return;
    }
    // Unlike the vehicle lists, the characters wrap around: with 3 of them, 2 is followed by 0.
    index = (index + 1) % static_cast<int>(UI.size());
    Store().SetInt(PrefsKeys::PlayerIndex, index);
    ShowCharacter();
}

// With the slots gap, car, gap, both slot 0 and slot 2 give 1. Empty slots are passed over like
// gaps, and 0 comes back when there is no real car at all.
int MenuRovanta::GameCar(int slot) const {
    // A gap slot stands for the car before it; with none before, the first real car after it.
    for (int k = slot; k >= 0; --k) {
        const MotorcycleStatus* entry = EntryAt(Carros, k);
        if (entry != nullptr && entry->ID != kGapCarId) {
            return k;
        }
    }
    for (int k = slot + 1; static_cast<size_t>(k) < Carros.size(); ++k) {
        const MotorcycleStatus* entry = EntryAt(Carros, k);
        if (entry != nullptr && entry->ID != kGapCarId) {
            return k;
        }
    }
    return 0;
}

void MenuRovanta::SetCar() {
    ShowEntry(Carros, AntCar, CarSelectedIndex);
    if (Save) {
        Save->SelectedCar = GameCar(CarSelectedIndex);
    }
    // Stores the menu slot rather than the GameCar result, because Start reads this key back as
    // CarSelectedIndex.
    Store().SetInt(PrefsKeys::SelectedCar, CarSelectedIndex);
}

int MenuRovanta::CityBikeCount() const {
    return Save ? static_cast<int>(std::count(Save->CityBike.begin(), Save->CityBike.end(), 1)) : 0;
}

// Redraws everything that depends on the shown motorcycle, so it has to run again after a purchase
// or a sale. The saved status picks the set of buttons, while the entry's own status governs
// selling, the city toggle and the price.
void MenuRovanta::SetBike() {
    MotorcycleStatus* entry = ShownBike();
    if (!Save || entry == nullptr) {
        return;
    }
    const int s = BikeSelectedIndex;
    ShowEntry(Motos, AntBike, s);
    // Done before the buttons below are set, since it could otherwise hide one that was just
    // shown.
    ShowButton(AntModo, false);
    const bool owned =
        static_cast<size_t>(s) < Save->Status.size() && Save->Status[static_cast<size_t>(s)] == 1;
    if (owned) {
        ShowButton(kBuyButton, false);
        ShowButton(kAdvertButton, false);
        // A motorcycle unlocked by an advert counts as owned but gets no sell button; Sell refuses
        // it as well.
        ShowButton(kSellButton, entry->Sell && entry->Status == 1 && !entry->ADS);
        ShowButton(kRideButton, true);
    } else {
        if (LoadADS) {
            LoadADS->Index = s;
        }
        ShowButton(kAdvertButton, true);
        ShowButton(kSellButton, false);
        ShowButton(kBuyButton, true);
        ShowButton(kRideButton, false);
    }
    // The shown motorcycle becomes the selected one even when it is not owned; iIndex corrects
    // that later.
    Save->SelectedMotorcycle = s;
    Save->MotorcycleStatusEntry = entry;
    if (LoadADS) {
        LoadADS->MotorcycleStatus = entry;
    }
    Store().SetInt(PrefsKeys::SelectedMotorcycle, s);
    if (CityBike) {
        CityBike->gameObject()->SetActive(entry->Status == 1);
        // Set without notifying, so that browsing to another motorcycle is not taken for a press
        // of the toggle.
        CityBike->SetIsOnWithoutNotify(entry->CityBike);
    }
    if (TextCityBike) {
        TextCityBike->text = std::to_string(CityBikeCount());
    }
    AntModo = 0;
    LocalCurrency(game::Language::Current(), entry->Preço);
}

float MenuRovanta::ShownPrice() const {
    const MotorcycleStatus* entry = ShownBike();
    return entry != nullptr ? entry->Preço : 0.0f;
}

// An owned motorcycle shows its resale value, half the price: 10000 appears as 5000. An unknown
// language shows the unsupported text and leaves currencyLanguage_ alone, so the money keeps its
// last valid format.
void MenuRovanta::LocalCurrency(int i, float valor) {
    const MotorcycleStatus* entry = ShownBike();
    const bool owned = entry != nullptr && entry->Status == 1;
    const float shown = owned ? valor * 0.5f : valor;
    if (game::Language::IsValid(i)) {
        currencyLanguage_ = i;
        if (Preços) {
            Preços->text = MoneyFormat::Currency(shown, i);
        }
    } else if (Preços) {
        Preços->text = kUnsupportedCurrency;
    }
    ShowMoney();
    if (Preços && Save) {
        // Compares against the full price, and an owned motorcycle never turns red because its
        // figure is money to receive.
        Preços->color = Save->Money < valor && !owned ? kTooExpensive : PreçoColor;
    }
}

void MenuRovanta::ShowMoney() {
    if (Money && Save) {
        Money->text = MoneyFormat::Number(Save->Money, currencyLanguage_);
    }
}

void MenuRovanta::SetLanguage(int i) {
    if (!game::Language::IsValid(i)) {
        engine::Log::Warning("The garage has no language {}", i);
        // Called despite the bad index so that the price field shows the unsupported text; the
        // stored language is not touched.
        LocalCurrency(i, ShownPrice());
        return;
    }
    game::Language::Choose(i);
    Language = i;
    if (Image && static_cast<size_t>(i) < FlagColors.size()) {
        Image->color = FlagColors[static_cast<size_t>(i)];
    }
    LocalCurrency(i, ShownPrice());
    if (RS) {
        RS->text = i == game::Language::kPortuguese ? "R$"
                   : i == game::Language::kEnglish  ? "$"
                                                    : "€";
    }
}

void MenuRovanta::Comprar() {
    MotorcycleStatus* entry = ShownBike();
    if (!Save || entry == nullptr || Save->Money < entry->Preço) {
        return;
    }
    // Payment comes before SetBike, which reads the entry's new status for the price and the city
    // toggle.
    SaveSelect();
    ShowMoney();
    Store().SetInt(PrefsKeys::SelectedMotorcycle, BikeSelectedIndex);
    SetBike();
    if (CityBike) {
        CityBike->gameObject()->SetActive(true);
    }
}

void MenuRovanta::SaveSelect() {
    MotorcycleStatus* entry = ShownBike();
    // MoneySystem stands last in the test because the call itself takes the money. If it refuses,
    // nothing is marked as owned.
    if (!Save || entry == nullptr || !Save->MoneySystem(entry->Preço, game::Save::kSpend)) {
        return;
    }
    // Paid for, so owned for good, whatever an advert unlocked before.
    entry->ADS = false;
    Save->MotorcycleStatusEntry = entry;
    entry->Status = 1;
    Save->SaveMotorcycleStatus(entry->ID);
}

// Only asks for the advert; no status changes here.
void MenuRovanta::UnlockByAdvert() {
    const MotorcycleStatus* entry = ShownBike();
    if (LoadADS && entry != nullptr && entry->Status != 1) {
        LoadADS->Call();
    }
}

void MenuRovanta::Sell() {
    MotorcycleStatus* entry = ShownBike();
    if (!Save || entry == nullptr || entry->Status != 1 || !entry->Sell) {
        return;
    }
    if (entry->ADS) {
        engine::Log::Warning("Motorcycle {} was lent by an advert for this run; it cannot be sold",
                             entry->ID);
        return;
    }
    // The entry's status is cleared before the redraw, and SetBike comes last so that the buttons,
    // the full price and the new balance all reflect the sale. The seller gets the half price that
    // LocalCurrency displayed, so 8000 brings in 4000.
    Save->Sell(BikeSelectedIndex);
    entry->Status = 0;
    LocalCurrency(currencyLanguage_, entry->Preço);
    Save->MoneySystem(entry->Preço * 0.5f, game::Save::kEarn);
    SetBike();
}

void MenuRovanta::EnableCityBike() {
    MotorcycleStatus* entry = ShownBike();
    if (!Save || entry == nullptr ||
        static_cast<size_t>(BikeSelectedIndex) >= Save->CityBike.size()) {
        return;
    }
    // A reference into the save's own list, so writing to it changes the saved marks directly and
    // CityBikeCount sees the result.
    int& marked = Save->CityBike[static_cast<size_t>(BikeSelectedIndex)];
    // Below the limit a press flips the mark. At the limit a press can only remove one, and the
    // toggle is forced off so that it does not show a mark that was refused.
    if (Add < kMaxCityBikes) {
        entry->CityBike = !entry->CityBike;
        marked = entry->CityBike ? 1 : 0;
    } else {
        if (entry->CityBike) {
            entry->CityBike = false;
            marked = 0;
        }
        if (CityBike) {
            CityBike->SetIsOnWithoutNotify(false);
        }
    }
    // Recounted from the list rather than adjusted by one, so it cannot drift from the marks.
    Add = CityBikeCount();
    if (TextCityBike) {
        TextCityBike->text = std::to_string(Add);
    }
}

// Falls back to motorcycle 0 when the selected one is not owned, which happens after merely
// browsing to it. Either the entry's status or the saved one is enough to keep the selection.
void MenuRovanta::iIndex() {
    if (!Save) {
        return;
    }
    const int s = Save->SelectedMotorcycle;
    const MotorcycleStatus* entry = EntryAt(Motos, s);
    const bool owned = (entry != nullptr && entry->Status == 1) ||
                       (s >= 0 && static_cast<size_t>(s) < Save->Status.size() &&
                        Save->Status[static_cast<size_t>(s)] == 1);
    if (!owned) {
        Save->SelectedMotorcycle = 0;
    }
}

void MenuRovanta::Presente() {
    // The gift is recorded only once MoneySystem has accepted it, so a refused payment leaves no
    // mark.
    if (Save && Save->MoneySystem(kChristmasGift, game::Save::kEarn)) {
        ShowMoney();
        Store().SetFloat(PrefsKeys::ChristmasGift, 1.0f);
    }
}

void MenuRovanta::SetStringSenha() {
    // An empty MoneyCode switches this off, so a blank field cannot match it.
    if (!Save || !InputField || MoneyCode.empty() || InputField->text() != MoneyCode) {
        return;
    }
    Save->MoneySystem(kMoneyCodeAmount, game::Save::kEarn);
}

void MenuRovanta::SetAudio(int i) {
    // Without a sound manager the call is silently dropped.
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->Play(i);
    }
}

void MenuRovanta::LoadScene() {
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace game

#pragma once

#include "game/common/Singleton.h"
#include "game/shell/PrefsKeys.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class Intermediary;
class MotorcycleStatus;

// The player's progress for the whole run: the money, which motorcycles are owned and what is
// chosen. One exists per run; its object survives scene loads. Every change of money goes
// through MoneySystem, which writes it and flushes the store at once.
//
// Money is a single-precision float under "Money-QTR". It is kept a whole number between 0 and
// kMaxMoney, the largest range in which a float holds every whole number exactly, so that
// earning and spending never lose a unit to rounding.
class Save : public Singleton<Save> {
public:
    static constexpr const char* kMoneyKey = PrefsKeys::Money;
    static constexpr const char* kSelectedMotorcycleKey = PrefsKeys::SelectedMotorcycle;
    static constexpr const char* kSelectedCarKey = PrefsKeys::SelectedCar;
    static constexpr float kStartingMoney = 2000.0f;
    static constexpr float kDeveloperMoney = 19000000.0f;
    static constexpr float kMaxMoney = 16777216.0f;  // 2^24
    static constexpr int kSpend = -1;
    static constexpr int kEarn = 1;

    Save() { dontDestroyOnLoad = true; }

    // "<index>-Bike": the owned flag of a motorcycle.
    static std::string BikeKey(int index);
    // Money as it may be kept: whole, within 0..kMaxMoney (NaN reads as 0).
    static float ClampMoney(float amount);

    // Developer flag: the first money is kDeveloperMoney (capped like any other amount).
    bool Brenvik = false;
    // Owned table by motorcycle index; the template values are the first-run state.
    std::vector<int> Status;
    // Motorcycles also parked in the city this run; never persisted.
    std::vector<int> CityBike;
    engine::Ref<MotorcycleStatus> MotorcycleStatusEntry;
    // The game scene's mediator while a game scene is loaded.
    engine::Ref<game::Intermediary> Intermediary;
    int SelectedMotorcycle = 0;
    int SelectedCar = 0;
    float Money = kStartingMoney;

    void LoadMoney();
    void SaveMotorcycleStatus(int i);
    void Sell(int i);
    // codigo kSpend subtracts valor, kEarn adds it. Refused (logged, nothing changes) for any
    // other code, for an amount that is negative or not finite, and for spending more than the
    // player has. An amount earned beyond kMaxMoney is capped there. True when the money moved.
    bool MoneySystem(float valor, int codigo);

protected:
    void AwakeSingleton() override;

private:
    bool IsMotorcycleIndex(int i, const char* operation) const;
    void SeedOwnedTableOnFirstRun();
    void LoadOwnedTable();
    void Flush();
};

}  // namespace game

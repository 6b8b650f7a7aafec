/*
 * Keeps money and owned motorcycles in memory in step with the preferences store. On waking it
 * loads the money, seeds the owned table if there is none, then reads that table into Status and
 * the showroom entries; seeding must come first, because missing keys read as not owned. Later
 * changes check their input, update store and memory, and flush at once.
 */
#include "game/shell/Save.h"

#include "game/shell/MotorcycleStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"

#include <cmath>

namespace game {

namespace {

engine::PrefsStore& Store() {
    return engine::Prefs::Store();
}

}  // namespace

std::string Save::BikeKey(int index) {
    return PrefsKeys::Bike(index);
}

float Save::ClampMoney(float amount) {
    // NaN fails every comparison, so it needs its own test to avoid slipping through both range
    // checks.
    if (std::isnan(amount) || amount <= 0.0f) {
        return 0.0f;
    }
    if (amount >= kMaxMoney) {
        return kMaxMoney;
    }
    return std::round(amount);
}

void Save::AwakeSingleton() {
    LoadMoney();
    SeedOwnedTableOnFirstRun();
    LoadOwnedTable();
}

void Save::LoadMoney() {
    SelectedMotorcycle = Store().GetInt(kSelectedMotorcycleKey, 0);
    SelectedCar = Store().GetInt(kSelectedCarKey, 0);
    if (!Store().HasKey(kMoneyKey)) {
        Store().SetFloat(kMoneyKey, ClampMoney(Brenvik ? kDeveloperMoney : kStartingMoney));
        Flush();
    }
    const float stored = Store().GetFloat(kMoneyKey, 0.0f);
    Money = ClampMoney(stored);
    if (Money != stored) {
        engine::Log::Warning("The stored money {} was out of range and reads as {}", stored, Money);
    }
}

void Save::SeedOwnedTableOnFirstRun() {
    // The key of motorcycle 0 stands for the whole table. Once it exists, a motorcycle added later
    // is not seeded and reads as not owned.
    if (Store().HasKey(BikeKey(0))) {
        return;
    }
    // Status still holds its initial values here; LoadOwnedTable overwrites them afterwards.
    for (size_t i = 0; i < Status.size(); ++i) {
        Store().SetInt(BikeKey(static_cast<int>(i)), Status[i] == 1 ? 1 : 0);
    }
}

void Save::LoadOwnedTable() {
    std::vector<MotorcycleStatus*> entries = FindObjectsOfType<MotorcycleStatus>(true);
    for (size_t i = 0; i < Status.size(); ++i) {
        const int index = static_cast<int>(i);
        Status[i] = Store().GetInt(BikeKey(index), 0) == 1 ? 1 : 0;
        for (MotorcycleStatus* entry : entries) {
            // Cars have their own numbering, so without this test a car would take the state of
            // the motorcycle with the same ID.
            if (!entry->Car && entry->ID == index) {
                entry->Status = Status[i];
            }
        }
    }
}

bool Save::IsMotorcycleIndex(int i, const char* operation) const {
    if (i >= 0 && static_cast<size_t>(i) < Status.size()) {
        return true;
    }
    engine::Log::Error("{}: motorcycle {} is not in the catalogue ({} motorcycles)", operation, i,
                       Status.size());
    return false;
}

void Save::SaveMotorcycleStatus(int i) {
    if (!IsMotorcycleIndex(i, "SaveMotorcycleStatus")) {
        return;
    }
    const MotorcycleStatus* entry = MotorcycleStatusEntry.get();
    // An advert unlock skips the store but still sets Status below, so it lasts for this run only.
    if (entry == nullptr || !entry->ADS) {
        Store().SetInt(BikeKey(i), 1);
    }
    Status[static_cast<size_t>(i)] = 1;
    SelectedMotorcycle = i;
    Flush();
}

void Save::Sell(int i) {
    if (!IsMotorcycleIndex(i, "Sell")) {
        return;
    }
    Store().SetInt(BikeKey(i), 0);
    Status[static_cast<size_t>(i)] = 0;
    SelectedMotorcycle = 0;
    Flush();
}

bool Save::MoneySystem(float valor, int codigo) {
    if (codigo != kSpend && codigo != kEarn) {
        engine::Log::Warning("Código inválido");
        return false;
    }
    // A negative amount would turn spending into earning, and NaN would pass the balance test
    // below because its comparison is false.
    if (!std::isfinite(valor) || valor < 0.0f) {
        engine::Log::Warning("Refused a money change of {}: amounts are finite and not negative",
                             valor);
        return false;
    }
    if (codigo == kSpend && valor > Money) {
        engine::Log::Warning("Refused to spend {} with only {} money", valor, Money);
        return false;
    }
    const float wanted = codigo == kSpend ? Money - valor : Money + valor;
    // The balance is kept in whole units: 100 less 30.4 is 69.6, stored as 70. The notice below
    // appears when rounding or the upper limit lowers the result.
    const float changed = ClampMoney(wanted);
    if (changed < wanted) {
        engine::Log::Info("Money stops at {}; {} would not be kept exactly", changed, wanted);
    }
    Money = changed;
    Store().SetFloat(kMoneyKey, Money);
    Flush();
    return true;
}

void Save::Flush() {
    if (!Store().Save()) {
        engine::Log::Error("The progress could not be flushed to disk; it is kept for this run");
    }
}

}  // namespace game

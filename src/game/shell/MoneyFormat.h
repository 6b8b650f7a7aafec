#pragma once

#include <string>

namespace game {

// Amounts written the way each interface language writes them, whatever the system's locale:
// Number is the "N2" form (grouped thousands, two decimals), Currency the "C2" form with the
// language's currency (Brazilian real, US dollar, euro).
class MoneyFormat {
public:
    static std::string Number(double amount, int language);
    static std::string Currency(double amount, int language);
};

}  // namespace game

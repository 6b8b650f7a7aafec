/*
 * Writes an amount in two steps: Digits rounds it to whole cents and groups them with integer
 * arithmetic, then the public methods add the sign and, for Currency, the symbol. The sign is
 * decided separately, with the same rounding to cents, so that it agrees with the digits shown.
 */
#include "game/shell/MoneyFormat.h"

#include "game/shell/Language.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace game {

namespace {

// Keeps the symbol and the amount from being split across two lines.
constexpr const char* kNoBreakSpace = "\u00A0";

struct Culture {
    char groupSeparator;
    char decimalSeparator;
};

Culture CultureOf(int language) {
    return language == Language::kEnglish ? Culture{',', '.'} : Culture{'.', ','};
}

// The amount without its sign, grouped, with two decimals. Amounts that are not finite
// read as zero: a price is never shown as "nan".
std::string Digits(double amount, int language) {
    const Culture culture = CultureOf(language);
    const double magnitude = std::isfinite(amount) ? std::fabs(amount) : 0.0;
    // 1234.5 becomes 123450 cents. The cap of 1e15 keeps the product at 1e17, which fits a 64-bit
    // integer.
    const auto cents = static_cast<uint64_t>(std::llround(std::fmin(magnitude, 1e15) * 100.0));
    const std::string whole = std::to_string(cents / 100);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += culture.groupSeparator;
        }
        grouped += whole[i];
    }
    const uint64_t fraction = cents % 100;
    grouped += culture.decimalSeparator;
    grouped += static_cast<char>('0' + fraction / 10);
    grouped += static_cast<char>('0' + fraction % 10);
    return grouped;
}

bool IsNegative(double amount) {
    // -0.004 rounds to 0 cents and so has no minus.
    return std::isfinite(amount) && std::llround(std::fabs(amount) * 100.0) > 0 && amount < 0.0;
}

}  // namespace

std::string MoneyFormat::Number(double amount, int language) {
    return (IsNegative(amount) ? "-" : "") + Digits(amount, language);
}

std::string MoneyFormat::Currency(double amount, int language) {
    const std::string sign = IsNegative(amount) ? "-" : "";
    const std::string digits = Digits(amount, language);
    // An unknown language is written as Portuguese, matching the separators CultureOf falls back
    // to.
    switch (Language::IsValid(language) ? language : Language::kPortuguese) {
        case Language::kEnglish:
            return sign + "$" + digits;
        case Language::kSpanish:
            return sign + digits + kNoBreakSpace + "€";
        default:
            return sign + "R$" + kNoBreakSpace + digits;
    }
}

}  // namespace game

/*
 * Pins the exact text of amounts, bare through Number and with a symbol through Currency, for the
 * three languages and an unknown one. A second test changes the process-wide locale and expects
 * the same text.
 */
#include "game/shell/MoneyFormat.h"

#include "game/shell/Language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

namespace shell_tests {
namespace {

using game::Language;
using game::MoneyFormat;

struct FormatCase {
    double amount;
    int language;
    const char* number;
    const char* currency;
};

class MoneyFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(MoneyFormats, FollowTheLanguageNotTheSystem) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(MoneyFormat::Number(c.amount, c.language), c.number);
    EXPECT_EQ(MoneyFormat::Currency(c.amount, c.language), c.currency);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoneyFormats,
    testing::Values(
        FormatCase{2000, Language::kPortuguese, "2.000,00", "R$\u00A02.000,00"},
        FormatCase{2000, Language::kEnglish, "2,000.00", "$2,000.00"},
        FormatCase{2000, Language::kSpanish, "2.000,00", "2.000,00\u00A0€"},
        FormatCase{0, Language::kEnglish, "0.00", "$0.00"},
        FormatCase{999.999, Language::kEnglish, "1,000.00", "$1,000.00"},
        FormatCase{16777216, Language::kPortuguese, "16.777.216,00", "R$\u00A016.777.216,00"},
        FormatCase{1234567.5, Language::kSpanish, "1.234.567,50", "1.234.567,50\u00A0€"},
        FormatCase{-45.1, Language::kEnglish, "-45.10", "-$45.10"},
        FormatCase{-0.001, Language::kPortuguese, "0,00", "R$\u00A00,00"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), Language::kEnglish, "0.00", "$0.00"},
        FormatCase{2000, 7, "2.000,00", "R$\u00A02.000,00"}));

TEST(MoneyFormat, IgnoresTheProcessLocale) {
    // The old locale is kept for the last line, so that later tests do not inherit this one's.
    std::locale previous = std::locale::global(std::locale::classic());
    const std::string before = MoneyFormat::Number(1234.5, Language::kEnglish);
    try {
        // German swaps point and comma, so a formatter that followed the global locale would turn
        // the English 1,234.50 into 1.234,50.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // Not every machine has the locale; the classic one already differs from pt-BR.
    }
    EXPECT_EQ(MoneyFormat::Number(1234.5, Language::kEnglish), before);
    EXPECT_EQ(MoneyFormat::Number(1234.5, Language::kPortuguese), "1.234,50");
    std::locale::global(previous);
}

}  // namespace
}  // namespace shell_tests

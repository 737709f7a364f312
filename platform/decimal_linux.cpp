// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/decimal.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace ballistics {

namespace {

// The "C" locale, so that the decimal point is '.' whatever the user's
// regional settings are (QApplication adopts those at start-up).
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

double decimalToDouble(const std::string& number)
{
    // strtod rounds correctly, gives HUGE_VAL on overflow and the nearest
    // double on underflow.
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string wholeToDecimal(double whole)
{
    // A whole double has at most 309 digits; precision 0 writes them all
    // exactly, without an exponent.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole,
                                      std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace ballistics {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// The "C" locale, so that the decimal point is '.' whatever the user's
// regional settings are (QApplication adopts those at start-up).
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace

double ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;

    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t intEnd = skipDigits(text, i);
    std::size_t end = intEnd;
    bool hasDigits = intEnd > i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = skipDigits(text, end + 1);
        hasDigits = hasDigits || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!hasDigits)
        return 0;

    // The exponent belongs to the number only when it has digits.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expEnd = skipDigits(text, j);
        if (expEnd > j)
            end = expEnd;
    }

    // What strtod sees has been checked to be a plain decimal number, so it
    // never takes hexadecimal, "inf" or "nan". It rounds correctly, gives
    // HUGE_VAL on overflow and the nearest double on underflow.
    const std::string number(text.substr(start, end - start));
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string WriteWhole(double value)
{
    if (!std::isfinite(value))
        return {};
    const double whole = std::floor(value);
    if (whole == 0)
        return "0";
    // A whole double has at most 309 digits; precision 0 writes them all
    // exactly, without an exponent.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole,
                                      std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

} // namespace ballistics

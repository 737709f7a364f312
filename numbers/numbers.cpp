// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/numbers.h"

#include "platform/decimal.h"

#include <cmath>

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

    // What is converted has been checked to be a plain decimal number: no
    // hexadecimal, "inf" or "nan".
    return decimalToDouble(std::string(text.substr(start, end - start)));
}

std::string WriteWhole(double value)
{
    if (!std::isfinite(value))
        return {};
    const double whole = std::floor(value);
    if (whole == 0)
        return "0";
    return wholeToDecimal(whole);
}

} // namespace ballistics

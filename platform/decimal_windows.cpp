// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace ballistics {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a plain decimal number that lies beyond the double range lies
// beyond it above, at 1 or more, rather than below: whether its first
// significant digit, moved by the exponent, stands left of the point.
bool atLeastOne(std::string_view number)
{
    const std::size_t n = number.size();
    std::size_t i = number[0] == '+' || number[0] == '-' ? 1 : 0;
    long long integerDigits = 0;
    for (; i < n && isDigit(number[i]); ++i)
        if (integerDigits > 0 || number[i] != '0')
            ++integerDigits;
    // The place of the first significant digit: 0 for the units.
    long long place = integerDigits - 1;
    if (integerDigits == 0 && i < n && number[i] == '.') {
        for (++i; i < n && number[i] == '0'; ++i)
            --place;
    }
    while (i < n && number[i] != 'e' && number[i] != 'E')
        ++i;
    if (i == n)
        return place >= 0;
    ++i;
    const bool negative = i < n && number[i] == '-';
    if (i < n && (number[i] == '+' || number[i] == '-'))
        ++i;
    // Far beyond any number of digits a text can hold, the exponent alone
    // decides.
    constexpr long long kFar = 1'000'000'000'000'000;
    long long exponent = 0;
    for (; i < n && isDigit(number[i]); ++i)
        exponent = std::min(kFar, exponent * 10 + (number[i] - '0'));
    return place + (negative ? -exponent : exponent) >= 0;
}

} // namespace

double decimalToDouble(const std::string& number)
{
    // msvcrt's strtod does not round every number correctly, and it reads
    // the locale's decimal point. libstdc++'s from_chars does both right,
    // but takes no '+', and beyond the double range it leaves the value as
    // it was: there it is infinity above, zero below, with the sign.
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, number.data() + number.size(),
                                                          value);
    if (result.ec == std::errc::result_out_of_range) {
        value = atLeastOne(number) ? HUGE_VAL : 0.0;
        return number[0] == '-' ? -value : value;
    }
    return value;
}

std::string wholeToDecimal(double whole)
{
    // A whole double has at most 309 digits; precision 0 writes them all
    // exactly, without an exponent, with libstdc++'s own digits rather
    // than msvcrt's printf.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole,
                                      std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

} // namespace ballistics

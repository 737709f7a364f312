// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/decimal.h"

#include <cstdio>
#include <cstdlib>

namespace ballistics {

// emscripten's C library is musl, whose numbers know only the "C" locale:
// the decimal point is always '.'. Its conversions serve every emscripten
// alike: the C++ library of 3.1.6 has no floating-point std::to_chars, that
// of later ones has.

double decimalToDouble(const std::string& number)
{
    // musl's strtod rounds correctly, gives HUGE_VAL on overflow and the
    // nearest double on underflow.
    return std::strtod(number.c_str(), nullptr);
}

std::string wholeToDecimal(double whole)
{
    // musl's printf writes every digit of a double exactly; a whole double
    // has at most 309 of them, and precision 0 writes no point.
    char buffer[330];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return std::string(buffer, std::size_t(length));
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two conversions between decimal text and doubles that each platform
// does with its own library: both have one right answer, which each file
// below gives, never the answer of the user's regional settings.
//   decimal_linux.cpp: glibc (Linux)
//   decimal_windows.cpp: libstdc++ of MinGW-w64 (Windows)
//   decimal_wasm.cpp: musl (emscripten, the browser)
#pragma once

#include <string>

namespace ballistics {

/// The double nearest the plain decimal number (sign, digits with an
/// optional '.', optional exponent; checked by the caller): infinity of
/// its sign beyond the double range, the nearest subnormal or zero below.
double decimalToDouble(const std::string& number);

/// Every digit of a whole, finite, non-zero double, with a '-' for a
/// negative one; never an exponent.
std::string wholeToDecimal(double whole);

} // namespace ballistics

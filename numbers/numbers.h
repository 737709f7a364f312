// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The only conversions between the text of a field and a number.
#pragma once

#include <string>
#include <string_view>

namespace ballistics {

/// The number that the text begins with, after leading blanks and tabs: an
/// optional sign, digits with an optional decimal point (always '.'), and an
/// optional exponent. Text that does not begin with a number reads as 0;
/// a number beyond the double range reads as infinity of its sign.
double ReadNumber(std::string_view text);

/// The floor of the value in plain decimal digits ("-10" for -9.86, "0" for
/// -0); the empty text for a value that is not finite.
std::string WriteWhole(double value);

} // namespace ballistics

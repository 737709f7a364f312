// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The elementary functions of the formulas, correctly rounded: each gives
// the double nearest the exact value. So their bits are defined by
// mathematics alone, the same on every platform, whatever its own maths
// library rounds (glibc, MinGW's and Microsoft's, emscripten's musl each
// round a different few arguments in a thousand the other way).
#pragma once

namespace ballistics::cr {

double sin(double x);
double cos(double x);
double tan(double x);
double atan(double x);
/// IEEE's square root, whatever the optimisation: MinGW-w64's library
/// sqrt, which a build without optimisation calls, rounds twice, through
/// the x87's 64 bits.
double sqrt(double x);
/// x to the whole power n.
double pow(double x, int n);

} // namespace ballistics::cr

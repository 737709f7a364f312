// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the platform's own maths library would have given the formulas:
// its sin, cos, tan, atan, sqrt and pow against the correctly rounded ones the
// model uses (GNU MPFR), on the same pseudo-random arguments on every
// platform. Writes one line per argument where the two differ, and a
// count per function; bench/platform_maths.sh builds it for Linux and for
// Windows and compares the platforms with each other.
//
// Usage: platform_maths N   (N arguments per function)
#include "model/correctlyrounded.h"
#include "tests/support/doublebits.h"
#include "tests/support/splitmix.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using testing::bitsOf;

namespace {

// Called through pointers, so that the compiler neither folds nor inlines
// them: what runs is the library's code.
double (*volatile platformSin)(double) = std::sin;
double (*volatile platformCos)(double) = std::cos;
double (*volatile platformTan)(double) = std::tan;
double (*volatile platformAtan)(double) = std::atan;
double (*volatile platformSqrt)(double) = std::sqrt;
double (*volatile platformPow)(double, double) = std::pow;

struct Function {
    const char* name;
    double (*platform)(double);
    double (*correct)(double);
    double lo; ///< the arguments the formulas pass, mostly
    double hi;
};

// The formulas take sines, cosines and tangents of angles of up to a turn
// either way, arctangents of slopes, square roots of the aiming's
// discriminant, and the squares and fourth powers of speeds and distances.
const Function kFunctions[] = {
    {"sin", [](double x) { return platformSin(x); }, ballistics::cr::sin, -6.3, 6.3},
    {"cos", [](double x) { return platformCos(x); }, ballistics::cr::cos, -6.3, 6.3},
    {"tan", [](double x) { return platformTan(x); }, ballistics::cr::tan, -6.3, 6.3},
    {"atan", [](double x) { return platformAtan(x); }, ballistics::cr::atan, -100, 100},
    {"sqrt", [](double x) { return platformSqrt(x); }, ballistics::cr::sqrt, 0, 10000},
    {"pow2", [](double x) { return platformPow(x, 2); },
     [](double x) { return ballistics::cr::pow(x, 2); }, -100, 100},
    {"pow4", [](double x) { return platformPow(x, 4); },
     [](double x) { return ballistics::cr::pow(x, 4); }, -100, 100},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: platform_maths N\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    for (const Function& function : kFunctions) {
        testing::Random random;
        long differ = 0;
        for (long i = 0; i < n; ++i) {
            const double x = random.input(function.lo, function.hi);
            const double mine = function.platform(x);
            const double correct = function.correct(x);
            if (bitsOf(mine) != bitsOf(correct)) {
                ++differ;
                std::printf("%s %ld %016llx %016llx\n", function.name, i,
                            static_cast<unsigned long long>(bitsOf(mine)),
                            static_cast<unsigned long long>(bitsOf(correct)));
            }
        }
        std::printf("total %s %ld %ld\n", function.name, n, differ);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the sine of 1 at 53 bits, correctly rounded by MPFR: every
// platform must print the same line.
#include <cstdio>

#include <gmp.h>
#include <mpfr.h>

int main()
{
    mpfr_t x;
    mpfr_init2(x, 53);
    mpfr_set_d(x, 1.0, MPFR_RNDN);
    mpfr_sin(x, x, MPFR_RNDN);
    mpfr_printf("sin(1) = %.20Rg = %Ra\n", x, x);
    std::printf("MPFR %s, GMP %s\n", mpfr_get_version(), gmp_version);
    mpfr_clear(x);
    mpfr_free_cache();
    return 0;
}

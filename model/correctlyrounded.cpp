// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/correctlyrounded.h"

#include <mpfr.h>

// GNU MPFR computes each function to 53 bits, rounded to nearest, and
// guarantees the correct rounding. Its exponent range is narrowed to the
// double's while it works, and the result subnormalised, so that results
// below the normal range round once, as a double does, not twice.

namespace ballistics::cr {

namespace {

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

class DoubleRange {
public:
    DoubleRange()
        : m_emin(mpfr_get_emin())
        , m_emax(mpfr_get_emax())
    {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
    }
    ~DoubleRange()
    {
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
    }
    DoubleRange(const DoubleRange&) = delete;
    DoubleRange& operator=(const DoubleRange&) = delete;

private:
    mpfr_exp_t m_emin;
    mpfr_exp_t m_emax;
};

// The result y, rounded with the ternary value t, as a double.
double toDouble(mpfr_ptr y, int t)
{
    t = mpfr_check_range(y, t, MPFR_RNDN);
    mpfr_subnormalize(y, t, MPFR_RNDN);
    return mpfr_get_d(y, MPFR_RNDN);
}

// compute(out, in) sets out to the function of in, rounded to nearest,
// and gives MPFR's ternary value.
template <class Compute> double apply(double x, Compute compute)
{
    const DoubleRange range;
    MPFR_DECL_INIT(in, 53);
    MPFR_DECL_INIT(out, 53);
    mpfr_set_d(in, x, MPFR_RNDN);
    return toDouble(out, compute(out, in));
}

double apply(Function function, double x)
{
    return apply(x,
                 [function](mpfr_ptr out, mpfr_srcptr in) { return function(out, in, MPFR_RNDN); });
}

} // namespace

double sin(double x)
{
    return apply(mpfr_sin, x);
}

double cos(double x)
{
    return apply(mpfr_cos, x);
}

double tan(double x)
{
    return apply(mpfr_tan, x);
}

double atan(double x)
{
    return apply(mpfr_atan, x);
}

double sqrt(double x)
{
    return apply(mpfr_sqrt, x);
}

double pow(double x, int n)
{
    return apply(x,
                 [n](mpfr_ptr out, mpfr_srcptr in) { return mpfr_pow_si(out, in, n, MPFR_RNDN); });
}

} // namespace ballistics::cr

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A fuzz target's check: a broken promise stops the run, and libFuzzer
// keeps the input that broke it.
#pragma once

#include <cstdlib>

namespace fuzzing {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzzing

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard example that the tests, the benchmarks and the README use.
#pragma once

#include <array>

namespace testing {

/// The texts of the input fields, in the table's order of the inputs (V0,
/// A, S, L, X1, H1, L1, X, Y): the throw V0 = 20, A = 45, the targets
/// S = 35, L = 10, X1 = 20, H1 = 5, L1 = 5, and the point (20, 5).
inline constexpr std::array<const char*, 9> kExampleInputs{"20", "45", "35", "10", "20",
                                                           "5",  "5",  "20", "5"};

} // namespace testing

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a value falls short of, beyond, or on a target.
#pragma once

#include <optional>

namespace ballistics {

enum class Verdict { Short, Over, Hit };

/// The verdict rule for a target from lo to lo + length, both ends
/// included: short when value < lo, else over when value > lo + length,
/// else a hit. There is no verdict for a value that is not finite, nor
/// where a comparison that the rule needs is undefined (a NaN end).
std::optional<Verdict> judge(double value, double lo, double length);

} // namespace ballistics

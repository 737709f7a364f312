// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a value falls short of, beyond, or on a target.
#pragma once

#include <optional>

namespace ballistics {

enum class Verdict { Short, Over, Hit };

/// The target runs from lo to lo + length, both ends included. There is no
/// verdict for a value that is not finite, nor where NaN enters the test.
std::optional<Verdict> Judge(double value, double lo, double length);

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact comparison of doubles. QCOMPARE compares doubles fuzzily, which
// would let a wrong last bit pass.
#pragma once

#include <QString>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace testing {

inline bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// A double as a failure message shows it: its bits in hex and its
/// decimal value (doublebits.h's bitsOf is its bits as one integer).
inline QString bitsText(double v)
{
    // QString::asprintf knows no %a.
    char text[64];
    std::snprintf(text, sizeof text, "%a (%.17g)", v, v);
    return QString::fromLatin1(text);
}

} // namespace testing

/// Fails unless actual has exactly the bits of expected (sign of zero
/// included).
#define QCOMPARE_BITS(actual, expected)                                                            \
    do {                                                                                           \
        const double actual_ = (actual);                                                           \
        const double expected_ = (expected);                                                       \
        if (!testing::sameBits(actual_, expected_))                                                \
            QFAIL(qPrintable(QStringLiteral(#actual " is %1, expected %2")                         \
                                 .arg(testing::bitsText(actual_), testing::bitsText(expected_)))); \
    } while (false)

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard example that the tests, the benchmarks and the README use,
// and the examples of tests/data/examples.json, which the test scripts
// type too.
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace testing {

/// The texts of the input fields, in the table's order of the inputs (V0,
/// A, S, L, X1, H1, L1, X, Y): the throw V0 = 20, A = 45, the targets
/// S = 35, L = 10, X1 = 20, H1 = 5, L1 = 5, and the point (20, 5).
inline constexpr std::array<const char*, 9> kExampleInputs{"20", "45", "35", "10", "20",
                                                           "5",  "5",  "20", "5"};

/// The examples of tests/data/examples.json by their keys ("throw",
/// "point"...), each with its inputs, command, results and the sentence
/// spoken then, from the resource :/examples.json that the tests reading
/// them carry (ballistics_add_examples in tests/CMakeLists.txt).
inline QJsonObject examples()
{
    QFile file(QStringLiteral(":/examples.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no :/examples.json among the test's resources");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        qFatal("examples.json: %s", qPrintable(error.errorString()));
    return document.object();
}

/// The sentence the window speaks once the example is run.
inline QString spokenExample(const char* key)
{
    return examples()[QLatin1String(key)][QLatin1String("spoken")].toString();
}

} // namespace testing

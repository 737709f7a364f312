// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict rule: short of, beyond, or on a target whose both ends
// belong to it, and no verdict only where the rule cannot decide.
#include "model/verdict.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ballistics;

Q_DECLARE_METATYPE(std::optional<Verdict>)

class TestVerdict : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
};

void TestVerdict::rule_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("length");
    QTest::addColumn<std::optional<Verdict>>("verdict");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const std::optional<Verdict> none;
    QTest::newRow("short") << 34.9 << 35.0 << 10.0 << std::optional(Verdict::Short);
    QTest::newRow("near end") << 35.0 << 35.0 << 10.0 << std::optional(Verdict::Hit);
    QTest::newRow("far end") << 45.0 << 35.0 << 10.0 << std::optional(Verdict::Hit);
    QTest::newRow("over") << 45.1 << 35.0 << 10.0 << std::optional(Verdict::Over);
    // A negative length puts the far end first: nothing can hit.
    QTest::newRow("negative length, before")
        << 29.0 << 30.0 << -5.0 << std::optional(Verdict::Short);
    QTest::newRow("negative length, at") << 30.0 << 30.0 << -5.0 << std::optional(Verdict::Over);
    // The first comparison decides before the far end is needed.
    QTest::newRow("infinite start, no far end")
        << 40.77 << inf << -inf << std::optional(Verdict::Short);
    QTest::newRow("endless target") << 1e300 << 5.0 << inf << std::optional(Verdict::Hit);
    QTest::newRow("target from minus infinity")
        << 7.0 << -inf << 10.0 << std::optional(Verdict::Over);
    // Where the rule needs an end that is not a number, it cannot decide.
    QTest::newRow("no far end, value past the start") << 40.77 << -inf << inf << none;
    QTest::newRow("start not a number") << 40.77 << nan << 10.0 << none;
    QTest::newRow("length not a number") << 40.77 << 35.0 << nan << none;
    QTest::newRow("value not finite") << inf << 35.0 << 10.0 << none;
    QTest::newRow("value not a number") << nan << 35.0 << 10.0 << none;
}

void TestVerdict::rule()
{
    QFETCH(double, value);
    QFETCH(double, lo);
    QFETCH(double, length);
    QFETCH(std::optional<Verdict>, verdict);
    QCOMPARE(judge(value, lo, length), verdict);
}

QTEST_APPLESS_MAIN(TestVerdict)
#include "test_verdict.moc"

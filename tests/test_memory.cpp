// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A thousand clicks of each command in a row leave the process's memory
// flat. (Leaks as such are LeakSanitizer's, in the sanitizer build.)
#include "platform/residentmemory.h"
#include "tests/support/windowdriver.h"

#include <QTest>

using testing::residentKb;
using testing::WindowDriver;

namespace {

// Clicks one button per data row and compares resident memory before and after, accepting growth
// of less than 1024 kB. This helper tells the test when that figure means nothing, using the macro
// GCC defines or the feature check Clang offers.
bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void clicksLeaveMemoryFlat_data();
    void clicksLeaveMemoryFlat();
};

void TestMemory::clicksLeaveMemoryFlat_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Бросок") << "CmdCalc";
    QTest::newRow("Показать точку") << "Command2";
    QTest::newRow("Попасть по точке") << "Command1";
}

void TestMemory::clicksLeaveMemoryFlat()
{
    QFETCH(QString, button);
    WindowDriver driver;
    driver.typeExample();
    const QByteArray name = button.toLatin1();
    // One click before the first reading lets memory that is allocated once and then kept count as
    // part of the baseline, not as growth.
    driver.click(name.constData());
    QCoreApplication::processEvents();
    const long before = residentKb();
    for (int i = 0; i < 1000; ++i)
        driver.click(name.constData());
    QCoreApplication::processEvents();
    const long after = residentKb();
    QVERIFY(before > 0);
    // Skips only after the loop, so the thousand clicks still run in the sanitizer build and
    // LeakSanitizer can judge them at exit.
    if (underAddressSanitizer())
        QSKIP("AddressSanitizer holds freed memory in quarantine; LeakSanitizer checks leaks here");
    QVERIFY2(after - before < 1024, qPrintable(QString("grew by %1 kB").arg(after - before)));
}

QTEST_MAIN(TestMemory)
#include "test_memory.moc"

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands one after another: each writes only its own fields, so the
// results of the others stay as they were, and no command changes an
// input, not even to round a fraction typed into it.
#include "tests/support/windowdriver.h"
#include "ui/layout.h"

#include <QTest>

using testing::WindowDriver;

namespace {

// The output fields each command writes.
QStringList ownFields(const QString& button)
{
    if (button == QLatin1String("CmdCalc"))
        return {"txtX", "txtM", "Text2", "Text5"};
    if (button == QLatin1String("Command1"))
        return {"Text8", "Text9"};
    return {};
}

QStringList fieldNames(ballistics::ControlKind kind)
{
    QStringList names;
    for (const ballistics::ControlRow& row : ballistics::windowLayout())
        if (row.kind == kind)
            names << QString::fromUtf8(row.name);
    return names;
}

} // namespace

class TestCommandSequence : public QObject {
    Q_OBJECT

private slots:
    void othersResultsStay_data();
    void othersResultsStay();
    void lessonInFractions();
};

void TestCommandSequence::othersResultsStay_data()
{
    QTest::addColumn<QStringList>("inputs"); // V0, A, S, L, X1, H1, L1, X, Y
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("command");

    const QStringList example{"20", "45", "35", "10", "20", "5", "5", "30", "5"};
    // With no angles through the point and no height at the target, the
    // commands empty the results they have no value for: still only their
    // own.
    const QStringList noValues{"0", "45", "35", "10", "20", "5", "5", "30", "5"};
    const char* const buttons[] = {"CmdCalc", "Command2", "Command1"};
    for (const char* earlier : buttons)
        for (const char* command : buttons) {
            QTest::addRow("%s, then %s", earlier, command) << example << earlier << command;
            QTest::addRow("%s, then %s, without values", earlier, command)
                << noValues << earlier << command;
        }
}

void TestCommandSequence::othersResultsStay()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, earlier);
    QFETCH(QString, command);

    WindowDriver driver;
    driver.typeInputs(inputs);
    // Every output field holds a text of its own before the earlier
    // command, so that one emptied or overwritten by another's command
    // shows.
    const QStringList outputs = fieldNames(ballistics::ControlKind::OutputField);
    for (const QString& name : outputs)
        driver.type(qPrintable(name), QStringLiteral("from before ") + name);
    driver.click(qPrintable(earlier));

    const QStringList names = fieldNames(ballistics::ControlKind::InputField) + outputs;
    const QStringList own = ownFields(command);
    QHash<QString, QString> before;
    for (const QString& name : names)
        before.insert(name, driver.text(qPrintable(name)));
    driver.click(qPrintable(command));

    for (const QString& name : names) {
        if (own.contains(name))
            continue;
        QVERIFY2(driver.text(qPrintable(name)) == before.value(name),
                 qPrintable(QStringLiteral("%1 changed from \"%2\" to \"%3\"")
                                .arg(name, before.value(name), driver.text(qPrintable(name)))));
    }
    for (const QString& name : own)
        QVERIFY2(!driver.text(qPrintable(name)).startsWith(QLatin1String("from before")),
                 qPrintable(name + QStringLiteral(" was not written")));
}

// A lesson's presses in fractions, every command after every other and
// after itself: after each press every field shows what a pupil expects,
// the typed inputs exactly as typed. The results are worked out by hand
// with g = 9.81 and pi = 3.14, and shown in whole units below them: X max
// 42.83, Y max 10.89, the height at X1 10.87 above 5.5 + 5.25, the angles
// 74.68 and 30.57.
void TestCommandSequence::lessonInFractions()
{
    const QList<std::pair<const char*, QString>> inputs{
        {"txtV0", "20.5"}, {"txtA", "45.5"},   {"txtS", "35.25"},
        {"txtL", "10.75"}, {"Text4", "20.5"},  {"Text1", "5.5"},
        {"Text3", "5.25"}, {"Text6", "20.25"}, {"Text7", "5.5"}};
    const QHash<QString, QList<std::pair<const char*, QString>>> writes{
        {"CmdCalc", {{"txtX", "42"}, {"Text2", "10"}, {"txtM", "Попадание"}, {"Text5", "Перелет"}}},
        {"Command1", {{"Text8", "74"}, {"Text9", "30"}}},
        {"Command2", {}}};
    const QStringList presses{"CmdCalc",  "CmdCalc", "Command2", "Command2", "Command1",
                              "Command1", "CmdCalc", "Command1", "Command2", "CmdCalc"};

    WindowDriver driver;
    QHash<QString, QString> expected;
    for (const auto& [name, text] : inputs) {
        driver.type(name, text);
        expected.insert(name, text);
    }
    for (const QString& name : fieldNames(ballistics::ControlKind::OutputField))
        expected.insert(name, QString());
    for (qsizetype step = 0; step < presses.size(); ++step) {
        const QString& button = presses.at(step);
        driver.click(qPrintable(button));
        for (const auto& [name, text] : writes.value(button))
            expected.insert(name, text);
        for (auto field = expected.cbegin(); field != expected.cend(); ++field) {
            const QString shown = driver.text(qPrintable(field.key()));
            QVERIFY2(shown == field.value(),
                     qPrintable(QStringLiteral("press %1, %2: %3 shows \"%4\", not \"%5\"")
                                    .arg(step + 1)
                                    .arg(button, field.key(), shown, field.value())));
        }
    }
}

QTEST_MAIN(TestCommandSequence)
#include "test_commandsequence.moc"

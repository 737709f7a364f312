// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three commands on a window whose nine input fields hold the fuzz
// input (split at newlines). Whatever they hold, every output field is
// empty, a whole number, or a verdict word; and each command's outputs
// depend on the fields alone: run twice, it writes the same texts and
// draws the same picture.
#include "fuzz/require.h"
#include "tests/support/windowdriver.h"
#include "texts/texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using fuzzing::require;

namespace {

const char* const kNumbers[] = {"txtX", "Text2", "Text8", "Text9"};
const char* const kVerdicts[] = {"txtM", "Text5"};

// The window of the tests, made once, on the platform that needs no
// display; it lives until the process ends, as libFuzzer ends it from
// within a run.
testing::WindowDriver& fixture()
{
    static int argc = 1;
    static char name[] = "commands_fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QApplication(argc, argv);
    static auto* driver = new testing::WindowDriver;
    Q_UNUSED(app);
    return *driver;
}

QStringList outputs(testing::WindowDriver& driver)
{
    QStringList texts;
    for (const char* name : kNumbers)
        texts << driver.text(name);
    for (const char* name : kVerdicts)
        texts << driver.text(name);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing::WindowDriver& driver = fixture();
    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const std::vector<const char*> inputs = ballistics::inputFieldNames();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        driver.field(inputs[i])->setText(
            qsizetype(i) < parts.size() ? QString::fromUtf8(parts[qsizetype(i)]) : QString());
    // Outputs of an earlier input must not survive as stale texts.
    for (const char* name : kNumbers)
        driver.field(name)->setText(QStringLiteral("stale"));
    for (const char* name : kVerdicts)
        driver.field(name)->setText(QStringLiteral("stale"));

    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QStringList words{ballistics::texts::verdictShort(),
                                   ballistics::texts::verdictOver(),
                                   ballistics::texts::verdictHit()};
    const ballistics::Canvas* canvas = driver.canvasWidget();
    for (const char* button : {"CmdCalc", "Command2", "Command1"}) {
        auto* command = driver.window.findChild<QPushButton*>(QString::fromLatin1(button));
        command->click();
        const QStringList first = outputs(driver);
        const QImage picture = canvas->surface().image().copy();
        command->click();
        require(outputs(driver) == first);
        require(canvas->surface().image() == picture);
    }

    // The Throw wrote all four of its fields, Hit the point both angles.
    for (const char* name : kNumbers) {
        const QString text = driver.text(name);
        require(text.isEmpty() || (whole.match(text).hasMatch() && text != QStringLiteral("-0")));
    }
    for (const char* name : kVerdicts) {
        const QString text = driver.text(name);
        require(text.isEmpty() || words.contains(text));
    }
    return 0;
}

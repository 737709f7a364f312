// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three commands on a window whose nine input fields hold the fuzz
// input (split at newlines). Whatever they hold, every output field is
// empty, a whole number, or a verdict word; and each command's outputs
// depend on the fields alone: run twice, it writes the same texts and
// draws the same picture.
#include "canvas.h"
#include "layout.h"
#include "mainwindow.h"
#include "require.h"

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

struct Window {
    Window()
    {
        static int argc = 1;
        static char name[] = "commands_fuzz";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        window = new ballistics::MainWindow;
        window->show();
    }
    QApplication* app;
    ballistics::MainWindow* window;
};

QLineEdit* field(QWidget* window, const char* name)
{
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QStringList outputs(QWidget* window)
{
    QStringList texts;
    for (const char* name : kNumbers)
        texts << field(window, name)->text();
    for (const char* name : kVerdicts)
        texts << field(window, name)->text();
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Window fixture;
    QWidget* window = fixture.window;
    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const std::vector<const char*> inputs = ballistics::inputFieldNames();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        field(window, inputs[i])
            ->setText(qsizetype(i) < parts.size() ? QString::fromUtf8(parts[qsizetype(i)])
                                                  : QString());
    // Outputs of an earlier input must not survive as stale texts.
    for (const char* name : kNumbers)
        field(window, name)->setText(QStringLiteral("stale"));
    for (const char* name : kVerdicts)
        field(window, name)->setText(QStringLiteral("stale"));

    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QStringList words{QStringLiteral("Недолет"), QStringLiteral("Перелет"),
                                   QStringLiteral("Попадание")};
    const auto* canvas = window->findChild<ballistics::Canvas*>(QStringLiteral("pic1"));
    for (const char* button : {"CmdCalc", "Command2", "Command1"}) {
        auto* command = window->findChild<QPushButton*>(QString::fromLatin1(button));
        command->click();
        const QStringList first = outputs(window);
        const QImage picture = canvas->surface().image().copy();
        command->click();
        require(outputs(window) == first);
        require(canvas->surface().image() == picture);
    }

    // The Throw wrote all four of its fields, Hit the point both angles.
    for (const char* name : kNumbers) {
        const QString text = field(window, name)->text();
        require(text.isEmpty() || (whole.match(text).hasMatch() && text != QStringLiteral("-0")));
    }
    for (const char* name : kVerdicts) {
        const QString text = field(window, name)->text();
        require(text.isEmpty() || words.contains(text));
    }
    return 0;
}

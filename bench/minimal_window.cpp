// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for start-up: an empty Qt Widgets window of the same
// size, built in the same tree as the program. With --text it shows one
// label, so that it also pays for loading the system's font configuration,
// as every window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QWidget window;
    window.setWindowTitle(withText ? QStringLiteral("Minimal window with text")
                                   : QStringLiteral("Minimal window"));
    window.setFixedSize(875, 591);
    if (withText)
        new QLabel(QStringLiteral("Мишени"), &window);
    window.show();
    return app.exec();
}

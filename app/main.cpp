// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers --help and --version, or shows the window and runs the event
// loop; closing the window ends it.
#include "app/commandline.h"
#include "app/qtsetup.h"
#include "app/startupguard.h"
#include "platform/console.h"
#include "platform/uilanguage.h"
#include "ui/fittedwindow.h"

#include <QApplication>
#include <QIcon>

namespace {

// The desktop entry's name: Wayland compositors match the window to its
// entry (and so to its icon) by this app id.
constexpr auto kDesktopFileName = "io.github.ballistics.Ballistics";

// The installed theme's icon, or else the renditions built into the
// program, which need no image plugin.
QIcon windowIcon()
{
    QIcon builtIn;
    for (int size : {16, 24, 32, 48, 128})
        builtIn.addFile(QStringLiteral(":/icons/ballistics-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QLatin1String(kDesktopFileName), builtIn);
}

} // namespace

int main(int argc, char* argv[])
{
    using ballistics::CommandLine;
    // Every line the program writes is in the user's language.
    const ballistics::Language language = ballistics::userLanguage();
    switch (CommandLine::request(argc, argv)) {
    case CommandLine::Request::Help:
        ballistics::writeOutput(CommandLine::helpText(language));
        return 0;
    case CommandLine::Request::Version:
        ballistics::writeOutput(CommandLine::versionText(language));
        return 0;
    case CommandLine::Request::OpenWindow:
        break;
    }
    // An argument nobody takes is named before the toolkit looks for a
    // display, so that it is named with or without one.
    if (const std::string foreign = CommandLine::firstForeign(argc, argv); !foreign.empty()) {
        ballistics::writeError(CommandLine::unknownText(foreign, language));
        return 2;
    }

    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
    ballistics::StartupGuard guard(language);
    QApplication app(argc, argv);
    guard.started();
    // What the toolkit has not taken out of the arguments (an option of
    // another platform's plugin) is nobody's either.
    if (const std::string unknown = CommandLine::firstUnknown(argc, argv); !unknown.empty()) {
        ballistics::writeError(CommandLine::unknownText(unknown, language));
        return 2;
    }

    ballistics::setUpQt(app);
    QGuiApplication::setWindowIcon(windowIcon());
    // The window's fixed layout is drawn the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    ballistics::FittedWindow window;
    window.show();
    return app.exec();
}

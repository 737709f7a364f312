// Shows the window and runs the event loop; closing the window ends it.
#include "mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a display the toolkit would abort with a core dump.
    if (!hasDisplay()) {
        std::fputs("ballistics: no display to open the window on (DISPLAY, WAYLAND_DISPLAY "
                   "and QT_QPA_PLATFORM are all unset)\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ballistics::MainWindow window;
    window.show();
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/browserextras.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QInputMethod>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QString>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace ballistics {

namespace {

// Asks for the keyboard when a field is tapped (or clicked), and only
// then. The toolkit would move its text input, still holding the focus
// from the field before, into place again, and lose the focus with it: it
// lets go of it first.
class TapOpensKeyboard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            QGuiApplication::inputMethod()->hide();
            QGuiApplication::inputMethod()->show();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether the toolkit's clipboard took something since the last key went
// down. A copy or a cut by the keyboard is the browser's default for the
// key, after the toolkit had the key itself; the toolkit's own handlers of
// the browser's copy then write its clipboard to the system's, whatever
// it holds: after a key that copied nothing, the copy of before.
bool copiedSinceKey = false;

void keyWentDown(emscripten::val)
{
    copiedSinceKey = false;
}

void copyOrCut(emscripten::val event)
{
    if (copiedSinceKey)
        return;
    // Nothing of the toolkit's goes to the system's clipboard, and nor does
    // anything of the page's hidden text input, which the toolkit types into.
    event.call<void>("stopImmediatePropagation");
    event.call<void>("preventDefault");
}

EMSCRIPTEN_BINDINGS(ballistics_clipboard)
{
    emscripten::function("ballisticsKeyWentDown", &keyWentDown);
    emscripten::function("ballisticsCopyOrCut", &copyOrCut);
}

} // namespace

void addEmbeddedFonts()
{
    // The browser's toolkit knows only the faces built into it; the
    // window's come from the program's resources.
    static const bool added = [] {
        for (const char* file :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSerif-Regular.ttf"})
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
                qFatal("the program's font %s cannot be read", file);
        return true;
    }();
    Q_UNUSED(added);
}

void serveTouchKeyboard(QWidget* window)
{
    // The toolkit's own rule asks for the keyboard again at every key's
    // release. On iPhones and iPads that moves the page's text input that
    // the keyboard types into, which then loses the focus: the keyboard
    // goes after one key. So the fields ask only when they are tapped.
    qApp->setAutoSipEnabled(false);
    auto* tap = new TapOpensKeyboard(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(tap);
}

void keepClipboardUnlessCopied()
{
    // Once for the page, whatever the number of windows.
    static const bool kept = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, qApp,
                         [] { copiedSinceKey = true; });
        // The page's capturing listeners come before all of the toolkit's.
        emscripten::val page = emscripten::val::global("window");
        page.call<void>("addEventListener", std::string("keydown"),
                        emscripten::val::module_property("ballisticsKeyWentDown"),
                        emscripten::val(true));
        for (const char* type : {"copy", "cut"})
            page.call<void>("addEventListener", std::string(type),
                            emscripten::val::module_property("ballisticsCopyOrCut"),
                            emscripten::val(true));
        return true;
    }();
    Q_UNUSED(kept);
}

void fitToScreen(QWidget* window)
{
    // The page sets its place in page pixels, which are the toolkit's
    // screen's own; the window's scale is the toolkit's factor from those
    // to the window's logical pixels, its environment's QT_SCALE_FACTOR at
    // the start, then a factor of the screen's own on top.
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal startScale = QHighDpiScaling::factor(screen);
    // Queued: the screen's factor is set out of its own change.
    QObject::connect(
        screen, &QScreen::geometryChanged, window,
        [window, screen, startScale] {
            // The toolkit has given the window, as large as the screen
            // was, the screen's new size in logical pixels at the old
            // scale; at the new one it has its own size again.
            const QSize own = window->minimumSize();
            const qreal scale = qreal(screen->handle()->geometry().height()) / own.height();
            if (scale <= 0 || qFuzzyCompare(scale, QHighDpiScaling::factor(screen)))
                return;
            QHighDpiScaling::setScreenFactor(screen, scale / startScale);
            // Its place in the screen's pixels, said again, is its own
            // size at the new scale; it is painted anew at the pixel
            // ratio that comes with it. The place is the top-level
            // window's, which holds this one.
            QWidget* top = window->window();
            QWindow* handle = top->windowHandle();
            if (!handle || !handle->handle())
                return;
            QWindowSystemInterface::handleGeometryChange<
                QWindowSystemInterface::SynchronousDelivery>(handle, handle->handle()->geometry());
            top->update();
            window->update();
        },
        Qt::QueuedConnection);
}

void announceInPage(const QString& sentence)
{
    // A new paragraph in place of the one before: the region holds one
    // sentence, and it changes at every call, even to the same sentence,
    // which a screen reader then reads again. A page without the region
    // (a test's) has nobody to tell.
    using emscripten::val;
    const val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("spoken"));
    if (region.isNull())
        return;
    val line = document.call<val>("createElement", std::string("p"));
    line.set("textContent", sentence.toStdString());
    region.call<void>("replaceChildren", line);
}

} // namespace ballistics

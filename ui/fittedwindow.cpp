// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fittedwindow.h"

#include "platform/windowframe.h"
#include "texts/texts.h"
#include "ui/layoutpixels.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace ballistics {

namespace {

const QString kZoomKey = QStringLiteral("window/zoom");

// The margin kept around a control scrolled into view.
constexpr int kFocusMargin = 8;

// Wayland's compositors tell a program nothing of their panels: its
// screen's available area is the whole output, and the compositor, not
// the program, places the window. The height that the usual desktops'
// panels take there, which the window leaves them: KDE Plasma's panel of
// 44 pixels (GNOME's top bar and weston's panel take 32), and a little
// more.
constexpr int kUntoldPanelsHeight = 48;

int untoldPanelsHeight(const QScreen* screen)
{
    const bool told = screen->availableGeometry() != screen->geometry();
    return !told && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        ? kUntoldPanelsHeight
        : 0;
}

} // namespace

FittedWindow::FittedWindow(QWidget* parent)
    : QScrollArea(parent)
    , m_form(new MainWindow)
{
    setWindowTitle(texts::title());
    setFrameShape(QFrame::NoFrame);
    // The focus moves among frm1's controls alone.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(m_form);
    setBackgroundRole(QPalette::Window);

    const auto addZoom = [this](const QString& text, const QList<QKeySequence>& keys,
                                void (FittedWindow::*slot)()) {
        auto* action = new QAction(text, m_form);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_form->addAction(action);
        return action;
    };
    // Ctrl+= too: on most keyboards "+" is the shifted "=".
    m_zoomIn = addZoom(texts::zoomIn(),
                       {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                       &FittedWindow::zoomIn);
    m_zoomOut = addZoom(texts::zoomOut(), {QKeySequence::ZoomOut}, &FittedWindow::zoomOut);
    m_zoomReset = addZoom(texts::zoomReset(), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                          &FittedWindow::zoomReset);
    m_form->addCanvasActions({m_zoomIn, m_zoomOut, m_zoomReset});

    m_focusFollower = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { scrollToFocus(now); });

    // What the file holds is taken where it is a zoom of at least 1; a
    // larger one than this screen takes is brought down to the largest
    // that fits (applyZoom). Anything else, as if there were no file.
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    bool isNumber = false;
    const qreal saved = settings.value(kZoomKey).toString().toDouble(&isNumber);
    if (isNumber && saved >= 1.0)
        m_savedZoom = saved;
    applyZoom(m_savedZoom, false);
}

FittedWindow::~FittedWindow()
{
    disconnect(m_focusFollower);
}

const QList<qreal>& FittedWindow::zoomSteps()
{
    static const QList<qreal> steps{1.0, 1.17, 1.25, 1.5, 1.75, 2.0};
    return steps;
}

QString FittedWindow::settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/ballistics/ballistics.ini");
}

qreal FittedWindow::zoom() const
{
    return m_form->zoom();
}

std::optional<QMargins> FittedWindow::toldFrame() const
{
    const QWindow* window = windowHandle();
    if (!window || !window->handle())
        return std::nullopt;
    if (const std::optional<FrameSides> drawn = drawnFrame(window->winId())) {
        const qreal ratio = window->devicePixelRatio();
        const auto logical = [ratio](int side) { return qCeil(side / ratio); };
        return QMargins(logical(drawn->left), logical(drawn->top), logical(drawn->right),
                        logical(drawn->bottom));
    }
    const QMargins margins = window->frameMargins();
    if (margins.isNull())
        return std::nullopt;
    return margins;
}

QMargins FittedWindow::frame() const
{
    // Until the window system tells the frame (and where none ever does),
    // the title bar the platform counts on, and no border.
    return toldFrame().value_or(QMargins(0, expectedTitleBarHeight(), 0, 0));
}

QSize FittedWindow::room() const
{
    const QScreen* on = screen();
    if (!on)
        return clientSize();
    return on->availableGeometry().size().shrunkBy(frame()) - QSize(0, untoldPanelsHeight(on));
}

qreal FittedWindow::largestZoom(const QSize& room)
{
    const auto fits = [&room](int hundredths) {
        const QSize size = clientSize(hundredths / 100.0);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    const QSize unzoomed = clientSize();
    const qreal across = qreal(room.width()) / unzoomed.width();
    const qreal down = qreal(room.height()) / unzoomed.height();
    // From a hundredth above the estimate down to the first that fits.
    int hundredths = int(100 * std::min(across, down)) + 1;
    while (hundredths > 100 && !fits(hundredths))
        --hundredths;
    return std::max(hundredths, 100) / 100.0;
}

QList<qreal> FittedWindow::fittingSteps() const
{
    const qreal largest = largestZoom(room());
    QList<qreal> steps;
    for (qreal step : zoomSteps())
        if (step <= largest)
            steps.append(step);
    if (largest > steps.constLast())
        steps.append(largest);
    return steps;
}

void FittedWindow::zoomIn()
{
    const QList<qreal> steps = fittingSteps();
    for (qreal step : steps) {
        if (step > zoom()) {
            applyZoom(step, true);
            return;
        }
    }
}

void FittedWindow::zoomOut()
{
    const QList<qreal> steps = fittingSteps();
    for (auto step = steps.crbegin(); step != steps.crend(); ++step) {
        if (*step < zoom()) {
            applyZoom(*step, true);
            return;
        }
    }
}

void FittedWindow::zoomReset()
{
    applyZoom(1.0, true);
}

void FittedWindow::applyZoom(qreal zoom, bool chosen)
{
    // The zoom asked for where it fits, the largest that fits where it
    // does not.
    const qreal fitting = std::min(zoom, largestZoom(room()));
    m_form->setZoom(fitting);
    if (chosen && fitting != m_savedZoom) {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(kZoomKey, fitting);
        settings.sync();
        m_savedZoom = fitting;
    }
    fitScreen();
    updateActions();
    if (QWidget* focused = QApplication::focusWidget())
        scrollToFocus(focused);
}

void FittedWindow::fitScreen()
{
    const QScreen* on = screen();
    const QSize content = m_form->size();
    if (!on) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(content);
        return;
    }
    const QRect available = on->availableGeometry();
    const QSize room = this->room();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A scroll bar takes room from the other direction, which may then
    // need one too.
    bool across = content.width() > room.width();
    const bool down = content.height() > room.height() - (across ? bar : 0);
    across = across || content.width() > room.width() - (down ? bar : 0);
    // Told, not left to the scroll area, which would keep a bar it showed
    // while the window was still of its former size.
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(std::min(content.width() + (down ? bar : 0), room.width()),
                 std::min(content.height() + (across ? bar : 0), room.height()));
    if (!isVisible())
        return;
    // Wholly inside the available area, where it was shown or zoomed: with
    // the frame the window system told, or with the title bar counted on
    // below it until it does, so that the window stays where the window
    // manager is to place it.
    const std::optional<QMargins> told = toldFrame();
    const QRect framed = told ? geometry().marginsAdded(*told)
                              : QRect(geometry().topLeft(), size().grownBy(frame()));
    const QPoint inside(
        std::clamp(framed.left(), available.left(),
                   std::max(available.left(), available.right() + 1 - framed.width())),
        std::clamp(framed.top(), available.top(),
                   std::max(available.top(), available.bottom() + 1 - framed.height())));
    if (inside == framed.topLeft())
        return;
    // Qt moves the frame as its margins tell it, which may be less than
    // the frame drawn.
    const QMargins margins = windowHandle()->frameMargins();
    const QMargins counted = told.value_or(margins);
    move(inside + QPoint(counted.left() - margins.left(), counted.top() - margins.top()));
}

void FittedWindow::updateActions()
{
    const QList<qreal> steps = fittingSteps();
    m_zoomIn->setEnabled(steps.constLast() > zoom());
    m_zoomOut->setEnabled(zoom() > 1.0);
    m_zoomReset->setEnabled(zoom() != 1.0);
}

void FittedWindow::scrollToFocus(QWidget* now)
{
    if (!now || now == m_form || !m_form->isAncestorOf(now))
        return;
    // The whole control, where ensureWidgetVisible would show only a
    // field's text cursor.
    const QRect control(now->mapTo(m_form, QPoint()), now->size());
    ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + kFocusMargin,
                  control.height() / 2 + kFocusMargin);
}

bool FittedWindow::focusNextPrevChild(bool next)
{
    // The focus moves as in any window; scrollToFocus brings it into view.
    return QWidget::focusNextPrevChild(next);
}

void FittedWindow::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Shown, the window knows its screen and its frame: the zoom kept
    // from the last start where it fits, and the window inside the
    // screen; the same again on another screen.
    connect(windowHandle(), &QWindow::screenChanged, this, &FittedWindow::followScreen,
            Qt::UniqueConnection);
    followScreen(windowHandle()->screen());
    // Windows tells the frame it draws once the window is on the screen,
    // after this event.
    QMetaObject::invokeMethod(this, &FittedWindow::refitToFrame, Qt::QueuedConnection);
}

void FittedWindow::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    // The window manager frames the window after it is shown, and moves it
    // as it does.
    refitToFrame();
}

void FittedWindow::refitToFrame()
{
    // Fitted again with the frame the window system drew, once it tells it.
    const std::optional<QMargins> told = toldFrame();
    if (told != m_frame) {
        m_frame = told;
        refit();
    }
}

void FittedWindow::refit()
{
    applyZoom(m_savedZoom, false);
}

void FittedWindow::followScreen(QScreen* screen)
{
    // A taskbar or a panel that starts, moves or hides after the window
    // has opened changes the available area of the screen it is on.
    disconnect(m_areaFollower);
    if (screen)
        m_areaFollower = connect(screen, &QScreen::availableGeometryChanged, this,
                                 &FittedWindow::refit);
    refit();
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's top-level window: frm1 in a scroll area that fits the
// screen, and the window's zoom.
#pragma once

#include <QList>
#include <QScrollArea>

#include <optional>

class QAction;
class QScreen;

namespace ballistics {

class MainWindow;

/// Holds frm1, laid out as ever, in a scroll area as large as frm1 where
/// the screen's available area takes it, and as large as that area where
/// it does not: scroll bars then bring the rest into view, and the control
/// that takes the focus is scrolled into view. "Крупнее" (Ctrl++),
/// "Мельче" (Ctrl+-) and "Обычный размер" (Ctrl+0), on the canvas's
/// context menu as well, zoom the whole window by the steps of
/// zoomSteps() that fit the screen, and last by the largest zoom that
/// fits it, so that the window fills a projector's screen whatever its
/// taskbar and the window manager's frame take. The zoom chosen is kept
/// for the next start in the program's one settings file, settingsPath().
class FittedWindow : public QScrollArea {
    Q_OBJECT

public:
    explicit FittedWindow(QWidget* parent = nullptr);
    ~FittedWindow() override;

    /// 1, and 1.17, at which the window is 1024 pixels wide, as the
    /// screens of many projectors are, then by quarters and halves to 2.
    static const QList<qreal>& zoomSteps();
    /// The zoom steps at which the window fits the available area of the
    /// screen it is on, with its title bar and frame, and then the largest
    /// zoom that fits there where that is larger still; 1 always.
    QList<qreal> fittingSteps() const;

    qreal zoom() const;
    MainWindow* form() const { return m_form; }

    /// The file that keeps the zoom: ballistics/ballistics.ini in the
    /// user's configuration folder.
    static QString settingsPath();

public slots:
    void zoomIn();
    void zoomOut();
    void zoomReset();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    // The zoom last chosen, where it fits the screen the window is now on.
    void refit();
    // The same where the window system has told another frame.
    void refitToFrame();
    // The same on the screen the window is now on, and again whenever that
    // screen's available area changes.
    void followScreen(QScreen* screen);

private:
    // Zooms frm1 and fits the window to it and to the screen; kept for
    // the next start when the user chose it.
    void applyZoom(qreal zoom, bool chosen);
    // Sizes the window to frm1, up to the screen's available area, and
    // moves it into that area.
    void fitScreen();
    void updateActions();
    void scrollToFocus(QWidget* now);
    // The frame the window system has told the window it drew; none
    // before it has, or where none ever does.
    std::optional<QMargins> toldFrame() const;
    // The frame the window fits with: the one told, or until then the
    // title bar the platform counts on.
    QMargins frame() const;
    // The largest zoom, in hundredths, at which frm1 fits the room; 1
    // where not even that does.
    static qreal largestZoom(const QSize& room);
    // The room for the window inside its frame: the available area of its
    // screen (the screen less its panels and taskbars) less the frame, and
    // less the room of panels that the window system does not tell.
    QSize room() const;

    MainWindow* m_form = nullptr;
    // Follows the focus across the application; ends before the window
    // does, which moves the focus as it goes.
    QMetaObject::Connection m_focusFollower;
    // Follows the available area of the window's screen.
    QMetaObject::Connection m_areaFollower;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomReset = nullptr;
    qreal m_savedZoom = 1.0;
    std::optional<QMargins> m_frame;
};

} // namespace ballistics

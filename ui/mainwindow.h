// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one window, frm1, and its three commands.
#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QPushButton;

namespace ballistics {

class Announcer;
class Canvas;
struct ControlRow;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    static QString title();

    /// Lays the window out at zoom times its size: every control in its
    /// place and of its size in the layout table, times the zoom, its font
    /// that many times larger, and the canvas's picture drawn anew at that
    /// scale; nothing else changes.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }

    /// Adds the actions to the canvas's context menu, after its own.
    void addCanvasActions(const QList<QAction*>& actions);

protected:
    /// The focus starts in txtA when the window first shows.
    void showEvent(QShowEvent* event) override;

private slots:
    /// "Бросок": range, peak height, both verdicts and the throw's picture.
    void CmdCalc_Click();
    /// "Показать точку": the point and the point frame's axes.
    void Command2_Click();
    /// "Попасть по точке": the two launch angles through the point.
    void Command1_Click();

private:
    // Builds every control from the layout table, in its order, and links
    // the focus chain by the tab indexes.
    void buildControls();
    // Points every member below at the control of its name; a control
    // missing from the table, or of another kind, stops the program at
    // start-up with a message that names it.
    void bindMembers();
    template <class Control> void bind(Control*& member, const char* name);
    // Tells a screen reader what the command did: the canvas's description
    // of its new picture, and the sentence spoken at once.
    void report(const QString& picture, const QString& sentence);

    QLineEdit* txtV0 = nullptr;
    QLineEdit* txtA = nullptr;
    QLineEdit* txtS = nullptr;
    QLineEdit* txtL = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* txtM = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPushButton* CmdCalc = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    Canvas* pic1 = nullptr;
    Announcer* m_announcer = nullptr;
    // Every control with the row it was built from, for laying it out
    // again at another zoom.
    std::vector<std::pair<const ControlRow*, QWidget*>> m_controls;
    qreal m_zoom = 1.0;
    bool m_shown = false;
};

} // namespace ballistics

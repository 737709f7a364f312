// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow.h"

#include "model/aiming.h"
#include "model/flight.h"
#include "model/verdict.h"
#include "numbers/numbers.h"
#include "platform/browserextras.h"
#include "plot/frames.h"
#include "plot/tracer.h"
#include "texts/texts.h"
#include "ui/announcer.h"
#include "ui/canvas.h"
#include "ui/canvasaccessible.h"
#include "ui/dividerstrip.h"
#include "ui/layout.h"
#include "ui/layoutpixels.h"
#include "ui/spoken.h"
#include "ui/windowaccessible.h"
#include "ui/windowpalette.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ballistics {

namespace {

// Builds a form of child widgets from the layout table, ties them to members by object name, and
// runs three commands on them. Construction goes in a fixed order: the controls are made, then
// bound, and only then are members such as pic1 used and the buttons connected. Each command
// clears the canvas, reads its input fields, computes, writes or empties its output fields where
// it has them, draws, and ends in report(), which passes the outcome on as text. The row and
// widget pairs kept in m_controls let setZoom() lay the form out again from the table.
QFont fontFor(FontId id, qreal zoom)
{
    const FontFace face = fontFace(id);
    QFont font(QString::fromUtf8(face.family));
    // setPixelSize takes whole pixels, so the product is rounded: a face of 13 pixels at zoom 1.25
    // gives 16.25 and is set at 16.
    font.setPixelSize(qRound(face.pixelSize * zoom));
    font.setWeight(QFont::Normal);
    return font;
}

// A control's background colour; the default is the button face, not the
// window's grey.
QColor backgroundOf(const ControlRow& row, const QPalette& colours)
{
    switch (row.background) {
    case Background::Default:
        break;
    case Background::White:
        return Qt::white;
    case Background::HighlightText:
        return colours.color(QPalette::HighlightedText);
    }
    return colours.color(QPalette::Button);
}

double fieldValue(const QLineEdit* field)
{
    return ReadNumber(field->text().toStdString());
}

void showWhole(QLineEdit* field, double value)
{
    field->setText(QString::fromStdString(WriteWhole(value)));
}

// No verdict gives an empty string, so setting it on a field wipes the word an earlier click left
// there.
QString verdictWord(std::optional<Verdict> verdict)
{
    if (!verdict)
        return {};
    switch (*verdict) {
    case Verdict::Short:
        return texts::verdictShort();
    case Verdict::Over:
        return texts::verdictOver();
    case Verdict::Hit:
        return texts::verdictHit();
    }
    return {};
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    // Before any control is made: the window's accessible tree leaves out
    // the divider strips.
    QAccessible::registerAccessibleInterface(new WindowAccessible(this));
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(title());
    addEmbeddedFonts();
    // At zoom 1 this is 13125 / 15 = 875 by 8865 / 15 = 591 pixels.
    setFixedSize(clientSize());
    setFont(fontFor(FontId::Window, 1.0));
    // Must come before buildControls(), which takes the controls' background colours from this
    // widget's palette.
    setPalette(windowPalette());
    setAutoFillBackground(true);

    buildControls();
    // Needs the controls and their object names in place. Until it has run, pic1 and the button
    // members used below point to no control.
    bindMembers();
    m_announcer = new Announcer(this);
    pic1->setAccessibleDescription(spoken::emptyPicture());
    serveTouchKeyboard(this);
    keepClipboardUnlessCopied();
    fitToScreen(this);

    connect(CmdCalc, &QPushButton::clicked, this, &MainWindow::CmdCalc_Click);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set as the window shows, not before: in the browser, Qt 6.8 hands a
    // focus set before on to the next control, txtM, as it activates the
    // window.
    if (!m_shown) {
        // Only the first show sets the focus; when the window is hidden and shown again, the focus
        // stays where the user left it.
        m_shown = true;
        txtA->setFocus();
    }
}

QString MainWindow::title()
{
    return texts::title();
}

void MainWindow::buildControls()
{
    const QPalette colours = palette();
    std::vector<std::pair<int, QWidget*>> focusable;
    for (const ControlRow& row : windowLayout()) {
        QWidget* control = nullptr;
        const QString text = row.text ? QString::fromUtf8(row.text) : QString();
        switch (row.kind) {
        case ControlKind::InputField:
        // Both kinds become the same widget; what sets them apart is which fields the commands
        // read and which they write.
        case ControlKind::OutputField: {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(Qt::AlignCenter);
            control = edit;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, this);
            // Enter and Return press the focused button, as Space does.
            button->setAutoDefault(true);
            control = button;
            break;
        }
        case ControlKind::Canvas: {
            auto* canvas = new Canvas(this);
            // Before anyone asks for it: what a screen reader is told of
            // the canvas's place.
            QAccessible::registerAccessibleInterface(new CanvasAccessible(canvas));
            canvas->setBackground(backgroundOf(row, colours));
            control = canvas;
            break;
        }
        case ControlKind::Label:
        case ControlKind::Strip: {
            auto* label = row.kind == ControlKind::Strip ? new DividerStrip(text, this)
                                                         : new QLabel(text, this);
            label->setAlignment(Qt::AlignTop | (row.centred ? Qt::AlignHCenter : Qt::AlignLeft));
            label->setWordWrap(row.kind == ControlKind::Label);
            // The label gets its own copy of the palette with one role changed. A QLabel does not
            // paint that role by itself, so the colour shows only with the background fill
            // switched on below.
            QPalette own = label->palette();
            own.setColor(QPalette::Window, backgroundOf(row, colours));
            label->setPalette(own);
            label->setAutoFillBackground(true);
            control = label;
            break;
        }
        }
        // bind() finds the control by this name, so it has to match the member's identifier
        // exactly.
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(pixelRect(row));
        control->setFont(fontFor(row.font, 1.0));
        // Keeps the row's address, not a copy: the table behind windowLayout() must outlive the
        // window, as setZoom() reads the rows again.
        m_controls.emplace_back(&row, control);
        if (row.accessibleName)
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.help) {
            control->setToolTip(QString::fromUtf8(row.help));
            control->setAccessibleDescription(QString::fromUtf8(row.help));
        }
        if (row.tabIndex >= 0)
            focusable.emplace_back(row.tabIndex, control);
    }

    // The focus moves by the rows' tab indexes, not by their order.
    std::sort(focusable.begin(), focusable.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links neighbours in the sorted list: indexes 0, 1, 2 give the calls (0, 1) and (1, 2).
    // Starting at 1 means that an empty list or a single control makes no call.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
}

void MainWindow::setZoom(qreal zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(clientSize(zoom));
    setFont(fontFor(FontId::Window, zoom));
    // Places and fonts are computed from the rows each time, not from the present geometry, so
    // rounding does not add up over repeated zooms and going back to 1 restores the first layout
    // exactly.
    for (const auto& [row, control] : m_controls) {
        control->setGeometry(pixelRect(*row, zoom));
        // The canvas writes in its font at 1 onto a picture at the zoom's
        // resolution.
        if (control != pic1)
            control->setFont(fontFor(row->font, zoom));
    }
    // The loop has only placed the canvas; this call has it draw its picture anew for the zoom.
    pic1->setZoom(zoom);
}

// The separator belongs to pic1, but addActions() takes no ownership: the caller's actions must be
// kept alive by their own parent.
void MainWindow::addCanvasActions(const QList<QAction*>& actions)
{
    auto* separator = new QAction(pic1);
    separator->setSeparator(true);
    pic1->addAction(separator);
    pic1->addActions(actions);
}

// Looks among direct children for both name and type. A missing name or a control of another class
// ends the program at startup, so no command ever meets a null member.
template <class Control> void MainWindow::bind(Control*& member, const char* name)
{
    member = findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (!member)
        qFatal("frm1: the layout table has no %s named %s", Control::staticMetaObject.className(),
               name);
}

void MainWindow::bindMembers()
{
    // Each member is the control of its own name, of the member's kind.
#define BALLISTICS_BIND(member) bind(member, #member)
    // The macro turns the member's identifier into the name looked up, so renaming a member means
    // renaming its row in the table too.
    BALLISTICS_BIND(txtV0);
    BALLISTICS_BIND(txtA);
    BALLISTICS_BIND(txtS);
    BALLISTICS_BIND(txtL);
    BALLISTICS_BIND(Text4);
    BALLISTICS_BIND(Text1);
    BALLISTICS_BIND(Text3);
    BALLISTICS_BIND(txtX);
    BALLISTICS_BIND(Text2);
    BALLISTICS_BIND(txtM);
    BALLISTICS_BIND(Text5);
    BALLISTICS_BIND(Text6);
    BALLISTICS_BIND(Text7);
    BALLISTICS_BIND(Text8);
    BALLISTICS_BIND(Text9);
    BALLISTICS_BIND(CmdCalc);
    BALLISTICS_BIND(Command2);
    BALLISTICS_BIND(Command1);
    BALLISTICS_BIND(pic1);
#undef BALLISTICS_BIND
}

void MainWindow::CmdCalc_Click()
{
    PlotSurface& plot = pic1->beginDrawing();
    plot.ClearPlot();

    const double v0 = fieldValue(txtV0);
    const double a = fieldValue(txtA);
    const double s = fieldValue(txtS);
    const double l = fieldValue(txtL);
    const double h1 = fieldValue(Text1);
    const double l1 = fieldValue(Text3);
    const double x1 = fieldValue(Text4);

    // A result that is not finite has no value: its field and its verdict
    // are emptied rather than left showing an earlier click's text.
    const double range = ThrowRange(v0, a);
    showWhole(txtX, range);
    txtM->setText(verdictWord(judge(range, s, l)));

    const double heightAtTarget = HeightAtDistance(v0, a, x1);
    const double peak = PeakHeight(v0, a);
    showWhole(Text2, peak);
    Text5->setText(verdictWord(judge(heightAtTarget, h1, l1)));

    // Reads the fields back after they are written, so that the sentence gives the same rounded
    // numbers and words as the window shows.
    const QString sentence = spoken::throwResults(txtX->text(), Text2->text(), txtM->text(),
                                                  Text5->text());
    // One result that is not finite leaves the canvas blank, even if the others are finite; those
    // still stand in their fields, written above.
    if (!std::isfinite(range) || !std::isfinite(heightAtTarget) || !std::isfinite(peak)) {
        report(spoken::emptyPicture(), sentence);
        return;
    }
    // The tracer takes radians, whereas the functions above are given the angle as it was typed,
    // in degrees.
    TraceTrajectory(plot, v0, DegToRad(a), kThrowFrameOffset);
    DrawThrowAxes(plot);
    // Two targets: a level one from s to s + l, and an upright one at x1 from h1 to h1 + l1. With
    // s = 100 and l = 20 the first runs from 100 to 120.
    plot.PlotLine(s, 0.2, s + l, 0.2);
    plot.PlotLine(x1, h1, x1, h1 + l1);
    report(spoken::throwPicture(txtX->text(), Text2->text(), {s, l, x1, h1, l1}), sentence);
}

void MainWindow::Command2_Click()
{
    PlotSurface& plot = pic1->beginDrawing();
    plot.ClearPlot();
    const double x = fieldValue(Text6);
    const double y = fieldValue(Text7);
    MarkPoint(plot, x, y);
    DrawPointAxes(plot);
    report(spoken::pointPicture(x, y), spoken::pointMarked(x, y));
}

void MainWindow::Command1_Click()
{
    PlotSurface& plot = pic1->beginDrawing();
    plot.ClearPlot();
    const double v0 = fieldValue(txtV0);
    const double x = fieldValue(Text6);
    const double y = fieldValue(Text7);

    // An empty result means that no angle reaches the point at this speed; otherwise there are two
    // solutions, steep and flat, both in radians.
    const std::optional<AimSolution> angles = AimAngles(v0, x, y);
    if (!angles) {
        // Out of reach: no angles to show, and the point where it lies.
        Text8->clear();
        Text9->clear();
        DrawPointAxes(plot);
        MarkPoint(plot, x, y);
        report(spoken::outOfReachPicture(x, y), spoken::outOfReach());
        return;
    }
    // Both paths go on the same cleared plot, in the point's frame, not in the frame CmdCalc_Click
    // uses.
    TraceTrajectory(plot, v0, angles->steep, kPointFrameOffset);
    TraceTrajectory(plot, v0, angles->flat, kPointFrameOffset);
    DrawPointAxes(plot);
    // The fields show whole degrees, while the curves above were traced with the unrounded angles.
    // Both fields must be filled before report() below reads their text.
    showWhole(Text8, RadToDeg(angles->steep));
    showWhole(Text9, RadToDeg(angles->flat));
    MarkPoint(plot, x, y);
    report(spoken::anglesPicture(x, y, Text8->text(), Text9->text()),
           spoken::angles(Text8->text(), Text9->text()));
}

// The two texts differ in how long they last: the picture's description stays on the canvas until
// the next command replaces it, while the sentence is handed over to be announced once. Each path
// through a command must end here, or the description would still tell of the picture before.
void MainWindow::report(const QString& picture, const QString& sentence)
{
    pic1->setAccessibleDescription(picture);
    m_announcer->announce(sentence);
}

} // namespace ballistics

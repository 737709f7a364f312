// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "aiming.h"
#include "canvas.h"
#include "dividerstrip.h"
#include "flight.h"
#include "frames.h"
#include "layout.h"
#include "numbers.h"
#include "tracer.h"
#include "verdict.h"
#include "windowpalette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ballistics {

namespace {

QFont fontFor(FontId id)
{
    const FontFace face = FontOf(id);
    QFont font(QString::fromUtf8(face.family));
    font.setPixelSize(face.pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

QRect pixelRect(const ControlRow& row)
{
    return {TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width),
            TwipsToPixels(row.height)};
}

double read(const QLineEdit* field)
{
    return ReadNumber(field->text().toStdString());
}

void writeWhole(QLineEdit* field, double value)
{
    field->setText(QString::fromStdString(WriteWhole(value)));
}

QString verdictWord(std::optional<Verdict> verdict)
{
    if (!verdict)
        return {};
    switch (*verdict) {
    case Verdict::Short:
        return QStringLiteral("Недолет");
    case Verdict::Over:
        return QStringLiteral("Перелет");
    case Verdict::Hit:
        return QStringLiteral("Попадание");
    }
    return {};
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(title());
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setFont(fontFor(FontId::Window));
    setPalette(windowPalette());
    setAutoFillBackground(true);

    buildControls();
    setTabOrder();
    txtA->setFocus();

    connect(CmdCalc, &QPushButton::clicked, this, &MainWindow::CmdCalc_Click);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);
}

QString MainWindow::title()
{
    return QStringLiteral("Компьютерная модель баллистического движения");
}

void MainWindow::buildControls()
{
    const QPalette colours = palette();
    for (const ControlRow& row : WindowLayout()) {
        QWidget* control = nullptr;
        const QString text = row.text ? QString::fromUtf8(row.text) : QString();
        switch (row.kind) {
        case ControlKind::TextField: {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(Qt::AlignCenter);
            control = edit;
            break;
        }
        case ControlKind::Button:
            control = new QPushButton(text, this);
            break;
        case ControlKind::Canvas:
            control = new Canvas(this);
            break;
        case ControlKind::Label:
        case ControlKind::Strip: {
            auto* label = row.kind == ControlKind::Strip ? new DividerStrip(text, this)
                                                         : new QLabel(text, this);
            label->setAlignment(Qt::AlignTop | (row.centred ? Qt::AlignHCenter : Qt::AlignLeft));
            label->setWordWrap(row.kind == ControlKind::Label);
            // A label's default background is the button face, not the
            // window's grey.
            QColor fill = colours.color(QPalette::Button);
            if (row.background == Background::White)
                fill = Qt::white;
            else if (row.background == Background::HighlightText)
                fill = colours.color(QPalette::HighlightedText);
            QPalette own = label->palette();
            own.setColor(QPalette::Window, fill);
            label->setPalette(own);
            label->setAutoFillBackground(true);
            control = label;
            break;
        }
        }
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(pixelRect(row));
        control->setFont(fontFor(row.font));
        if (row.accessibleName)
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }

    txtV0 = field("txtV0");
    txtA = field("txtA");
    txtS = field("txtS");
    txtL = field("txtL");
    Text4 = field("Text4");
    Text1 = field("Text1");
    Text3 = field("Text3");
    txtX = field("txtX");
    Text2 = field("Text2");
    txtM = field("txtM");
    Text5 = field("Text5");
    Text6 = field("Text6");
    Text7 = field("Text7");
    Text8 = field("Text8");
    Text9 = field("Text9");
    CmdCalc = findChild<QPushButton*>(QStringLiteral("CmdCalc"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    pic1 = findChild<Canvas*>(QStringLiteral("pic1"));
}

QLineEdit* MainWindow::field(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromUtf8(name));
}

void MainWindow::setTabOrder()
{
    std::vector<const ControlRow*> focusable;
    for (const ControlRow& row : WindowLayout())
        if (row.tabIndex >= 0)
            focusable.push_back(&row);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlRow* row : focusable) {
        auto* control = findChild<QWidget*>(QString::fromUtf8(row->name));
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void MainWindow::CmdCalc_Click()
{
    PlotSurface& plot = pic1->plot();
    plot.ClearPlot();

    const double v0 = read(txtV0);
    const double a = read(txtA);
    const double s = read(txtS);
    const double l = read(txtL);
    const double h1 = read(Text1);
    const double l1 = read(Text3);
    const double x1 = read(Text4);

    // A result that is not finite has no value: its field and its verdict
    // are emptied rather than left showing an earlier click's text.
    const double range = ThrowRange(v0, a);
    writeWhole(txtX, range);
    txtM->setText(verdictWord(Judge(range, s, l)));

    const double heightAtTarget = HeightAtDistance(v0, a, x1);
    const double peak = PeakHeight(v0, a);
    writeWhole(Text2, peak);
    Text5->setText(verdictWord(Judge(heightAtTarget, h1, l1)));

    if (!std::isfinite(range) || !std::isfinite(heightAtTarget) || !std::isfinite(peak))
        return;
    TraceTrajectory(plot, v0, DegToRad(a), kThrowFrameOffset);
    DrawThrowAxes(plot);
    plot.PlotLine(s, 0.2, s + l, 0.2);
    plot.PlotLine(x1, h1, x1, h1 + l1);
}

void MainWindow::Command2_Click()
{
    PlotSurface& plot = pic1->plot();
    plot.ClearPlot();
    const double x = read(Text6);
    const double y = read(Text7);
    MarkPoint(plot, x, y);
    DrawPointAxes(plot);
}

void MainWindow::Command1_Click()
{
    PlotSurface& plot = pic1->plot();
    plot.ClearPlot();
    const double v0 = read(txtV0);
    const double x = read(Text6);
    const double y = read(Text7);

    const std::optional<AimSolution> angles = AimAngles(v0, x, y);
    if (!angles) {
        // Out of reach: no angles to show, and the point where it lies.
        Text8->clear();
        Text9->clear();
        DrawPointAxes(plot);
        MarkPoint(plot, x, y);
        return;
    }
    TraceTrajectory(plot, v0, angles->steep, kPointFrameOffset);
    TraceTrajectory(plot, v0, angles->flat, kPointFrameOffset);
    DrawPointAxes(plot);
    writeWhole(Text8, RadToDeg(angles->steep));
    writeWhole(Text9, RadToDeg(angles->flat));
    MarkPoint(plot, x, y);
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace ballistics {

namespace {

const QString kSaveTitle = QStringLiteral("Сохранить рисунок");

// A name not yet taken in the user's pictures folder, or in the home
// folder where there is none: рисунок.png, рисунок-2.png...
QString suggestedPicturePath()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDir folder(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures
                                                                         : QDir::homePath());
    QString path = folder.filePath(QStringLiteral("рисунок.png"));
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = folder.filePath(QStringLiteral("рисунок-%1.png").arg(n));
    return path;
}

// Writes the image as PNG in one step: the file appears whole or not at
// all, and an existing one stays as it was when writing fails. Empty when
// written, else why not.
QString writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    fitSurface();

    // The keys work while the canvas has the focus; elsewhere they are
    // the fields' own.
    const auto addCommand = [this](const QString& text, QKeySequence::StandardKey key,
                                   void (Canvas::*slot)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addCommand(QStringLiteral("Копировать рисунок"), QKeySequence::Copy, &Canvas::copyPicture);
    addCommand(QStringLiteral("Сохранить рисунок…"), QKeySequence::Save, &Canvas::savePicture);
    addCommand(QStringLiteral("Печать…"), QKeySequence::Print, &Canvas::printPicture);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QSize Canvas::drawingArea(const QSize& size)
{
    return size.shrunkBy(QMargins(kBorder, kBorder, kBorder, kBorder));
}

void Canvas::setBackground(const QColor& color)
{
    m_background = color;
    m_surface->setBackground(color);
    m_surface->ClearPlot();
    update();
}

PlotSurface& Canvas::beginDrawing()
{
    fitSurface();
    update();
    return *m_surface;
}

const PlotSurface& Canvas::surface() const
{
    return *m_surface;
}

void Canvas::copyPicture()
{
    fitSurface();
    QGuiApplication::clipboard()->setImage(m_surface->image());
}

void Canvas::savePicture()
{
    fitSurface();
    QFileDialog dialog(this, kSaveTitle, suggestedPicturePath(),
                       QStringLiteral("Рисунок PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The file says how large the picture is on screen, so that a
    // document takes it in at that size whatever the pixel ratio.
    QImage image = m_surface->image();
    const int dotsPerMetre = qRound(96 * m_surface->devicePixelRatio() / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const QString problem = writePng(image, path);
    if (problem.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, kSaveTitle,
                    QStringLiteral("Не удалось сохранить рисунок в файл «%1».")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, this);
    box.setInformativeText(problem);
    box.exec();
}

void Canvas::printPicture()
{
    fitSurface();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("рисунок"));
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted || print(printer))
        return;
    QMessageBox::warning(this, QStringLiteral("Печать"),
                         QStringLiteral("Не удалось напечатать рисунок."));
}

bool Canvas::print(QPrinter& printer) const
{
    // A printer that cannot start, such as a file that cannot be written.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int width = int(m_surface->map().width());
    const int height = int(m_surface->map().height());
    // Printer pixels per logical pixel of the picture, and the dots per
    // inch at which it is drawn: at least 300, so that it is sharp on any
    // printer, and at most 600, the finest of office printers, where an
    // A4 page takes an image of some 85 MB while it prints.
    const qreal scale = std::min(printer.width() / qreal(width), printer.height() / qreal(height));
    const qreal dpi = std::clamp(qreal(printer.resolution()), 300.0, 600.0);
    PlotSurface sheet(width, height, scale * dpi / printer.resolution());
    dressSurface(sheet);
    sheet.ClearPlot();
    m_surface->replay(sheet);

    // Kept as drawn, not compressed as a photograph, which would blur the
    // edges of its lines and digits.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF size(width * scale, height * scale);
    painter.drawImage(QRectF(QPointF((printer.width() - size.width()) / 2, 0), size),
                      sheet.image());
    return painter.end();
}

void Canvas::fitSurface()
{
    const QSize area = drawingArea(size()).expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatioF();
    if (m_surface && m_surface->map().width() == area.width()
        && m_surface->map().height() == area.height() && m_surface->devicePixelRatio() == ratio)
        return;
    auto surface = std::make_unique<PlotSurface>(area.width(), area.height(), ratio);
    dressSurface(*surface);
    surface->ClearPlot();
    if (m_surface)
        m_surface->replay(*surface);
    m_surface = std::move(surface);
}

void Canvas::dressSurface(PlotSurface& surface) const
{
    surface.setForeground(palette().color(QPalette::WindowText));
    surface.setBackground(m_background);
    surface.setTextFont(font());
}

void Canvas::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (m_surface
        && (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange))
        dressSurface(*m_surface);
}

void Canvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Canvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    fitSurface();
    QPainter painter(this);
    const QPalette& colours = palette();
    if (hasFocus()) {
        // The canvas takes no keys, but it is in the tab order: show where
        // the focus is by a border in the highlight colour.
        painter.fillRect(rect(), colours.color(QPalette::Highlight));
    } else {
        // A sunken border of two rings, each a whole logical pixel wide,
        // filled as bands from the outside in: at any pixel ratio every
        // device pixel of the border is painted, where lines one device
        // pixel thin would leave gaps between the rings and the picture.
        const QRect outer = rect();
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.fillRect(outer, colours.color(QPalette::Light));
        painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), 1)),
                         colours.color(QPalette::Dark));
        painter.fillRect(QRect(outer.topLeft(), QSize(1, outer.height())),
                         colours.color(QPalette::Dark));
        painter.fillRect(inner, colours.color(QPalette::Midlight));
        painter.fillRect(QRect(inner.topLeft(), QSize(inner.width(), 1)),
                         colours.color(QPalette::Shadow));
        painter.fillRect(QRect(inner.topLeft(), QSize(1, inner.height())),
                         colours.color(QPalette::Shadow));
    }
    painter.drawImage(QPointF(kBorder, kBorder), m_surface->image());
}

} // namespace ballistics

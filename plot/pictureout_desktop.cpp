// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture saved and printed on a desktop: Qt's file and print dialogs.
#include "canvas.h"

#include "printtarget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

void Canvas::offerCommandsInMenu()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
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
    const QString problem = writePng(pictureForFile(), path);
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
    if (!printTargetAvailable()) {
        QMessageBox::information(this, QStringLiteral("Печать"),
                                 QStringLiteral("Принтер не установлен. Чтобы напечатать рисунок, "
                                                "установите принтер и выберите «Печать…» снова."));
        return;
    }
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

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture saved and printed on a desktop: Qt's file and print dialogs.
#include "platform/pictureexport.h"

#include "platform/printtarget.h"

#include "plot/plotsurface.h"
#include "plot/printedpage.h"
#include "texts/texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace ballistics {

namespace {

// A name not yet taken in the user's pictures folder, or in the home
// folder where there is none: рисунок.png, рисунок-2.png...
QString suggestedPicturePath()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDir folder(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures
                                                                         : QDir::homePath());
    QString path = folder.filePath(texts::pictureFileName());
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = folder.filePath(texts::numberedPictureFileName().arg(n));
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

void offerPictureCommands(QWidget* canvas)
{
    canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void savePicture(QWidget* parent, const QImage& picture)
{
    QFileDialog dialog(parent, texts::saveTitle(), suggestedPicturePath(),
                       texts::pictureFileType());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString problem = writePng(picture, path);
    if (problem.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, texts::saveTitle(),
                    texts::saveFailed().arg(QDir::toNativeSeparators(path)), QMessageBox::Ok,
                    parent);
    box.setInformativeText(problem);
    box.exec();
}

void printPicture(QWidget* parent, const PlotSurface& picture)
{
    if (!printTargetAvailable()) {
        QMessageBox::information(parent, texts::printTitle(), texts::noPrinter());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts::printDocument());
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted || printOnPage(printer, picture))
        return;
    QMessageBox::warning(parent, texts::printTitle(), texts::printFailed());
}

} // namespace ballistics

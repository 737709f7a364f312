// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture saved and printed in the browser: the page can write no
// file and reach no printer itself, the browser does both for it.
#include "platform/pictureexport.h"

#include "plot/plotsurface.h"
#include "texts/texts.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QMenu>
#include <QTimer>

#include <emscripten.h>

namespace ballistics {

namespace {

// The resolution at which the picture is drawn anew for printing: sharp
// on any printer, and small enough for the browser to hold.
constexpr qreal kPrintDotsPerInch = 300;

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// Hands the PNG file to the browser as a download of that name: the
// browser keeps it where it keeps downloads, or asks where.
// clang-format off
EM_JS(void, downloadPngFile, (const char* name, const char* bytes, int size), {
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "image/png"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
});

// Prints the PNG image (base64) as wide as the paper takes it, from a
// hidden frame of the page that holds nothing else; once printed, the
// frame goes and the keys go to the window again, to the element that
// held the focus, inside the window's shadow root where it is there.
EM_JS(void, printPngPicture, (const char* base64, const char* name), {
    let focused = document.activeElement;
    while (focused && focused.shadowRoot && focused.shadowRoot.activeElement)
        focused = focused.shadowRoot.activeElement;
    const frame = document.createElement("iframe");
    frame.style.cssText = "position: fixed; width: 0; height: 0; border: 0; visibility: hidden";
    document.body.appendChild(frame);
    const page = frame.contentDocument;
    page.open();
    page.write("<!doctype html><title></title>"
        + "<style>html, body { margin: 0 } img { width: 100% }</style><img alt=''>");
    page.close();
    page.title = UTF8ToString(name);
    const image = page.querySelector("img");
    image.onload = function () {
        frame.contentWindow.addEventListener("afterprint", function () {
            frame.remove();
            if (focused)
                focused.focus();
        });
        frame.contentWindow.focus();
        frame.contentWindow.print();
    };
    image.src = "data:image/png;base64," + UTF8ToString(base64);
});
// clang-format on

} // namespace

void offerPictureCommands(QWidget* canvas)
{
    // A menu that waits for its choice in an event loop of its own, as the
    // toolkit's menu of a widget's actions does, would hold the browser's
    // only thread, and the page with it: this one pops up and returns. It
    // pops up once the click is done with, after the browser's platform
    // has raised the clicked window, which would otherwise hide it.
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(canvas, &QWidget::customContextMenuRequested, canvas,
                     [canvas](const QPoint& place) {
                         const QPoint where = canvas->mapToGlobal(place);
                         QTimer::singleShot(0, canvas, [canvas, where] {
                             auto* menu = new QMenu(canvas);
                             menu->setAttribute(Qt::WA_DeleteOnClose);
                             menu->addActions(canvas->actions());
                             menu->popup(where);
                         });
                     });
}

void savePicture(QWidget*, const QImage& picture)
{
    const QByteArray file = png(picture);
    downloadPngFile(texts::pictureFileName().toUtf8().constData(), file.constData(),
                    int(file.size()));
}

void printPicture(QWidget*, const PlotSurface& picture)
{
    const PlotSurface sheet = picture.redrawnAt(kPrintDotsPerInch / 96);
    printPngPicture(png(sheet.image()).toBase64().constData(),
                    texts::printDocument().toUtf8().constData());
}

} // namespace ballistics

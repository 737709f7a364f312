#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The picture handed out in the browser, by the canvas's keys once a throw
is drawn: Ctrl+C puts the very pixels the canvas shows on the clipboard,
Ctrl+S has the browser download them as рисунок.png (at 96 dots per inch,
its size on screen), and Ctrl+P prints, through the browser's print, a page
of the picture alone drawn anew at 300 dots per inch, which on A4 spans the
paper's width between its margins on one sheet. The canvas's context
menu, opened by the mouse, offers the same and leaves the page running:
its second entry downloads the picture again.

Usage: page_picture.py PAGE-FOLDER LAYOUT-SOURCE"""

import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press, type_text  # noqa: E402
from window import KeyboardUser, check, control_rect, fail, open_page, png_pixels  # noqa: E402

EXAMPLE = [("txtV0", "20"), ("txtA", "45"), ("txtS", "35"), ("txtL", "10"),
           ("Text4", "20"), ("Text1", "5"), ("Text3", "5")]

# In every frame the page makes: a print records the picture it was asked
# to print instead of opening the print dialog, and then ends as a print
# does.
PRINT_HOOK = """
if (window !== window.top) {
    window.print = function () {
        const image = document.querySelector("img");
        window.top.ballisticsPrinted = {width: image.naturalWidth, height: image.naturalHeight,
                                        alone: document.body.children.length === 1,
                                        page: document.documentElement.outerHTML};
        window.dispatchEvent(new Event("afterprint"));
    };
}
"""

CLIPBOARD_PNG = """(async () => {
    for (const item of await navigator.clipboard.read()) {
        if (!item.types.includes("image/png"))
            continue;
        const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
        let text = "";
        for (const b of bytes)
            text += String.fromCharCode(b);
        return btoa(text);
    }
    return null;
})()"""


def ink(rows):
    return sum(1 for row in rows for i in range(0, len(row), 4) if row[i] < 128)


# A4 in inches, and the browser's default margins of a printed page.
PAPER = (8.27, 11.69)
MARGIN = 0.4


def on_paper(page, picture):
    """The page that was printed, as the browser prints it on A4: one
    sheet, on which the picture, whose axes reach its edges, spans the
    width between the margins and keeps its proportions."""
    browser = Browser(1280, 720)
    scratch = tempfile.mkdtemp(prefix="ballistics-print-")
    try:
        browser.call("Page.enable")
        browser.call("Page.navigate", {"url": "data:text/html;charset=utf-8;base64,"
                                       + base64.b64encode(page.encode()).decode()})
        check(browser.wait_for("document.readyState === 'complete'"
                               " && document.querySelector('img').complete", 30),
              "the printed page did not load again")
        pdf = browser.call("Page.printToPDF", {
            "paperWidth": PAPER[0], "paperHeight": PAPER[1], "marginTop": MARGIN,
            "marginBottom": MARGIN, "marginLeft": MARGIN, "marginRight": MARGIN}, timeout=60)
        path = os.path.join(scratch, "printed.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
    try:
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
        pages = int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))
        check(pages == 1, "the picture was printed on %d sheets, not one" % pages)
        dpi = 50
        subprocess.run(["pdftoppm", "-r", str(dpi), "-png", "-singlefile", path,
                        os.path.join(scratch, "sheet")], check=True)
        with open(os.path.join(scratch, "sheet.png"), "rb") as f:
            width, height, rows, _ = png_pixels(f.read())
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    dark = [(x, y) for y, row in enumerate(rows) for x in range(width) if row[4 * x] < 128]
    check(dark, "the printed sheet is blank")
    left, right = min(x for x, _ in dark), max(x for x, _ in dark)
    top, bottom = min(y for _, y in dark), max(y for _, y in dark)
    across = (PAPER[0] - 2 * MARGIN) * dpi
    slack = 3
    check(abs(right - left + 1 - across) <= slack and abs(left - MARGIN * dpi) <= slack,
          "the picture spans %d to %d of the sheet's %d pixels, not its width between the"
          " margins, %d pixels from %d" % (left, right, width, across, MARGIN * dpi))
    ratio = picture[1] / picture[0]
    check(abs((bottom - top + 1) - (right - left + 1) * ratio) <= slack,
          "the picture printed %d x %d pixels, not in its proportions %d x %d"
          % (right - left + 1, bottom - top + 1, *picture))
    print("on A4: one sheet, the picture across its width between the margins, %d x %d"
          " pixels at %d dots per inch" % (right - left + 1, bottom - top + 1, dpi))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    downloads = tempfile.mkdtemp(prefix="ballistics-downloads-")
    server = Server(argv[1])
    browser = Browser(1280, 720)
    try:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": PRINT_HOOK})
        browser.call("Browser.setDownloadBehavior", {"behavior": "allowAndName",
                                                     "downloadPath": downloads,
                                                     "eventsEnabled": True}, session=False)
        place = open_page(browser, server.url("ballistics.html"), 1280, 720)
        user = KeyboardUser(browser, argv[2])
        for name, text in EXAMPLE:
            user.go_to(name)
            type_text(browser, text)
        user.go_to("CmdCalc")
        press(browser, " ")
        user.go_to("pic1")

        press(browser, "c", "ctrl")
        copied = browser.wait_for(CLIPBOARD_PNG, 15)
        check(copied, "Ctrl+C on the canvas put no image on the clipboard")
        width, height, rows, _ = png_pixels(base64.b64decode(copied))
        print("copied: a picture of %d x %d pixels, %d of them ink" % (width, height, ink(rows)))
        check(ink(rows) > 1000, "the copied picture holds no throw")
        # What the canvas shows on the page, inside its 2-pixel border.
        left, top, _, _ = control_rect(argv[2], "pic1")
        border = 2
        screen = browser.call("Page.captureScreenshot", {"format": "png", "clip": {
            "x": place["left"] + left + border, "y": place["top"] + top + border,
            "width": width, "height": height, "scale": 1}})["data"]
        shown = png_pixels(base64.b64decode(screen))
        check(shown[:3] == (width, height, rows),
              "the copied picture is not the pixels the canvas shows")

        press(browser, "s", "ctrl")
        begun = browser.wait_event("Browser.downloadWillBegin", 15)
        check(begun is not None, "Ctrl+S on the canvas started no download")
        check(begun["suggestedFilename"] == "рисунок.png",
              "the download is named %r, not рисунок.png" % begun["suggestedFilename"])
        done = browser.wait_event("Browser.downloadProgress", 15,
                                  lambda p: p["guid"] == begun["guid"] and p["state"] != "inProgress")
        check(done is not None and done["state"] == "completed", "the download did not complete")
        with open(os.path.join(downloads, begun["guid"]), "rb") as f:
            saved = png_pixels(f.read())
        check(saved[:3] == (width, height, rows),
              "the saved picture is not the one the canvas shows")
        check(saved[3] == round(96 / 0.0254), "the saved picture says %d pixels a metre, not "
              "those of 96 dots per inch" % saved[3])
        print("saved: рисунок.png, the same pixels, at 96 dots per inch")

        press(browser, "p", "ctrl")
        printed = browser.wait_for("window.ballisticsPrinted", 15)
        check(printed, "Ctrl+P on the canvas printed nothing")
        expected = (round(width * 300 / 96), round(height * 300 / 96))
        check((printed["width"], printed["height"]) == expected and printed["alone"],
              "printed %s, not the picture alone at %d x %d" % (printed, *expected))
        print("printed: the picture alone, %d x %d pixels" % expected)
        printed_page = printed["page"]
        # Once printed, the keys go to the window again: Ctrl+C on the
        # canvas copies once more.
        browser.evaluate("navigator.clipboard.writeText('')")
        press(browser, "c", "ctrl")
        check(browser.wait_for(CLIPBOARD_PNG, 15), "after printing the keys go elsewhere")

        _, _, area_width, area_height = control_rect(argv[2], "pic1")
        x = place["left"] + left + area_width / 2
        y = place["top"] + top + area_height / 2
        # The menu opens at the pointer, over what the canvas showed there.
        under = {"x": x, "y": y, "width": 120, "height": 40, "scale": 1}
        before = browser.call("Page.captureScreenshot", {"format": "png", "clip": under})["data"]
        browser.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        for kind, buttons in (("mousePressed", 2), ("mouseReleased", 0)):
            browser.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                      "button": "right", "buttons": buttons,
                                                      "clickCount": 1}, timeout=15)
        deadline = time.monotonic() + 15
        while browser.call("Page.captureScreenshot",
                           {"format": "png", "clip": under})["data"] == before:
            check(time.monotonic() < deadline, "a right click on the canvas opened no menu")
            time.sleep(0.05)
        for key in ("ArrowDown", "ArrowDown", "Enter"):
            press(browser, key)
        again = browser.wait_event("Browser.downloadWillBegin", 15)
        check(again is not None and again["suggestedFilename"] == "рисунок.png",
              "the canvas's context menu gave no download from its second entry")
        print("the context menu: its second entry downloads рисунок.png")
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
        shutil.rmtree(downloads, ignore_errors=True)
    on_paper(printed_page, expected)
    print("page_picture: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

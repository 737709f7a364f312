#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the page that runs from a file: the page with its scripts written
into it, each in place of the element that names it by src, the program's
others and its code, in base 64, where the page's marker line stands, so
that a browser needs no file beside it (and no web server) to run it.

Usage: onefile.py PAGE.html OUTPUT.html PROGRAM.wasm SCRIPT.js..."""

import base64
import os
import re
import sys

MARKER = "<!-- the program -->\n"


def inline(script, name):
    """A script's text as it may stand inside a script element: where it
    says "</script" the element would end."""
    if "<!--" in script:
        # Inside a script element it may keep the element from ending.
        raise SystemExit("onefile.py: %s holds \"<!--\"; it cannot be written into a page" % name)
    return re.sub(r"</(script)", r"<\\/\1", script, flags=re.IGNORECASE)


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    page_path, output, wasm = argv[1], argv[2], argv[3]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    if page.count(MARKER) != 1:
        raise SystemExit("onefile.py: %s has no single line %r" % (page_path, MARKER.strip()))
    parts = []
    for name in argv[4:]:
        with open(name, encoding="utf-8") as f:
            script = "<script>\n" + inline(f.read(), name) + "\n</script>"
        element = '<script src="%s"></script>' % os.path.basename(name)
        if page.count(element) == 1:
            page = page.replace(element, script)
        else:
            parts.append(script + "\n")
    with open(wasm, "rb") as f:
        code = base64.b64encode(f.read()).decode("ascii")
    parts.append('<script id="program-code" type="application/octet-stream">' + code + "</script>\n")
    # The last element: where it is missing, the file was cut short.
    parts.append('<p id="page-end" hidden></p>\n')
    with open(output, "w", encoding="utf-8") as f:
        f.write(page.replace(MARKER, "".join(parts)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

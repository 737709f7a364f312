#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's download as a teacher gets it: one folder in the zip, with
the page, the program's licence, the fonts' licence and the notice of what
is built into the page; every file the notice or the licences name is in
the zip, each notice is a copyright file of Debian's (not empty, not a
template), and every version the notice gives is a Debian version.

Usage: page_download.py DOWNLOAD.zip"""

import re
import sys
import zipfile

LICENCES = ["licenses/qt6-base.txt", "licenses/gmp.txt", "licenses/mpfr4.txt",
            "licenses/emscripten.txt", "licenses/LGPL-3.txt", "licenses/GPL-2.txt"]


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with zipfile.ZipFile(argv[1]) as download:
        names = [n for n in download.namelist() if not n.endswith("/")]
        folders = {n.split("/")[0] for n in download.namelist()}
        check(len(folders) == 1, "the zip holds %s, not one folder" % sorted(folders))
        folder = sorted(folders)[0]
        files = {n[len(folder) + 1:] for n in names}
        for name in ["ballistics.html", "LICENSE.txt", "LICENSE-fonts-liberation2.txt",
                     "THIRD-PARTY.txt"] + LICENCES:
            check(name in files, "the zip has no %s" % name)
        notice = download.read(folder + "/THIRD-PARTY.txt").decode("utf-8") \
            if "THIRD-PARTY.txt" in files else ""
        check("@" not in notice, "the notice keeps a template's placeholder")
        for named in sorted(set(re.findall(r"\b(?:licenses/[\w.-]+\.txt|LICENSE[\w.-]*\.txt)", notice))):
            check(named.rstrip(".") in files, "the notice names %s, which the zip lacks" % named)
        sources = dict(re.findall(r"(?:Debian's source packages?|and)\s+([a-z][\w.+-]+) (\d\S*?)[.,]?(?=\s)",
                                  notice))
        check(set(sources) == {"qt6-base", "gmp", "mpfr4", "fonts-liberation2", "emscripten"},
              "the notice names the source packages %s, not Qt's, GMP's, MPFR's, the fonts'"
              " and emscripten's" % sorted(sources))
        for package, version in sources.items():
            check(re.fullmatch(r"(\d+:)?\d[\w.+~]*(-[\w.+~]+)?", version),
                  "%s's version %r is no Debian version" % (package, version))
        for name in LICENCES:
            if name in files:
                text = download.read(folder + "/" + name).decode("utf-8", "replace")
                check(len(text) > 500 and "@" + "PROJECT" not in text,
                      "%s is not a licence or copyright file (%d characters)" % (name, len(text)))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the download holds the page, its licences and the notice of %d packages"
              % len(sources))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

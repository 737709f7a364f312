#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a zip anew so that the same files always give the same bytes:
its entries sorted by name, each dated EPOCH (seconds since 1970, UTC,
as SOURCE_DATE_EPOCH), with no owner, no extra fields, the permissions
0644, or 0755 for a program or a folder, and every file compressed alike.
The zip writers of CMake and CPack keep each file's own times and the
order in which the file system lists them.

Usage: stablezip.py ZIP EPOCH"""

import os
import sys
import tempfile
import time
import zipfile


def stable_info(entry, date_time):
    """A new entry of the same name: the date given, Unix permissions,
    nothing else of the original's."""
    info = zipfile.ZipInfo(entry.filename, date_time)
    info.create_system = 3
    mode = (entry.external_attr >> 16) & 0o777
    if entry.is_dir():
        info.external_attr = (0o40755 << 16) | 0x10
        info.compress_type = zipfile.ZIP_STORED
    else:
        info.external_attr = (0o100755 if mode & 0o100 else 0o100644) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
    return info


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, epoch = argv[1], int(argv[2])
    # A zip's dates go back to 1980 alone.
    date_time = time.gmtime(max(epoch, 315532800))[:6]
    folder = os.path.dirname(os.path.abspath(path))
    with tempfile.NamedTemporaryFile(dir=folder, suffix=".zip", delete=False) as out:
        scratch = out.name
    try:
        with zipfile.ZipFile(path) as source, zipfile.ZipFile(scratch, "w") as target:
            names = [entry.filename for entry in source.infolist()]
            if len(set(names)) != len(names):
                raise SystemExit("stablezip.py: %s holds a name twice" % path)
            for entry in sorted(source.infolist(), key=lambda e: e.filename):
                target.writestr(stable_info(entry, date_time), source.read(entry), compresslevel=9)
        os.chmod(scratch, 0o644)
        os.replace(scratch, path)
    finally:
        if os.path.exists(scratch):
            os.unlink(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

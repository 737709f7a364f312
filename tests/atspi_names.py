# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window's accessible tree over AT-SPI, as a screen reader does,
and checks the names of its fields, buttons and canvas, as the build's
window.json names them, and that nothing of a divider strip is read."""
import sys

from atspi_window import DriveError, wait_for_window, window_data


def main():
    try:
        data = window_data()
        expected = {data.spoken_name(name) for name, row in data.controls.items()
                    if row["kind"] not in ("label", "strip")}
        window = wait_for_window()
    except DriveError as error:
        print(error)
        return 1
    # The names a screen reader would speak: those of shown objects.
    controls = window.controls()
    spoken = {control.name for control in controls}
    missing = expected - spoken
    placeholders = [name for name in spoken if name.startswith("Label")]
    for control in controls:
        print(f"{control.role}: {control.name}")
    if missing:
        print("missing:", sorted(missing))
    if placeholders:
        print("divider strips read:", placeholders)
    return 1 if missing or placeholders else 0


sys.exit(main())

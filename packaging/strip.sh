#!/bin/sh
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Strips as Debian's own packages are stripped: the symbols, and the
# compilers' .comment and .note sections, which no one needs at run time.
exec strip --remove-section=.comment --remove-section=.note "$@"

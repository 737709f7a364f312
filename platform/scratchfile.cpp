// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/scratchfile.h"

#include <cstdio>
#include <unistd.h>

namespace ballistics {

int openScratchFile()
{
    std::FILE* file = std::tmpfile();
    if (!file)
        return -1;
    const int fd = ::dup(fileno(file));
    std::fclose(file);
    return fd;
}

} // namespace ballistics

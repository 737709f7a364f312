// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/scratchfile.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>

namespace ballistics {

// Makes a uniquely named temporary file that Windows deletes on close, and wraps its handle in a C
// descriptor.
int openScratchFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"bal", 0, path) == 0)
        return -1;
    const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // GetTempFileNameW has already created the file, and no handle exists to delete it on close.
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileW(path);
        return -1;
    }
    // On success the descriptor owns the handle; only on failure is it closed here.
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_RDWR | _O_BINARY);
    if (fd < 0)
        CloseHandle(file);
    return fd;
}

} // namespace ballistics

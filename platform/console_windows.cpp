// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/console.h"

#include <windows.h>

#include <cstdio>

namespace ballistics {

namespace {

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// A console shows UTF-16 whatever its code page, the Russian of --help
// included.
void writeConsole(HANDLE console, const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), DWORD(wide.size()), &written, nullptr);
}

void write(DWORD stream, std::FILE* file, const std::string& text)
{
    const HANDLE handle = GetStdHandle(stream);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN) {
        if (isConsole(handle)) {
            writeConsole(handle, text);
        } else {
            // A file or a pipe gets the UTF-8 bytes, as on Linux.
            std::fputs(text.c_str(), file);
            std::fflush(file);
        }
        return;
    }
    // Windows hands a program of the window subsystem no console, even when
    // started from one: it borrows the console of the program that started
    // it, only now, since a console that closes ends the programs attached
    // to it. Started from Explorer, there is none.
    AttachConsole(ATTACH_PARENT_PROCESS);
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    writeConsole(console, text);
    CloseHandle(console);
}

} // namespace

void writeOutput(const std::string& text)
{
    write(STD_OUTPUT_HANDLE, stdout, text);
}

void writeError(const std::string& text)
{
    write(STD_ERROR_HANDLE, stderr, text);
}

} // namespace ballistics

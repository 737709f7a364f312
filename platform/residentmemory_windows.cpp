// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/residentmemory.h"

#include <windows.h>

#include <psapi.h>

namespace testing {

// Reads this process's working set and rounds its bytes down to whole kB.
long residentKb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    // The structure must state its own size before the call.
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.WorkingSetSize / 1024);
}

} // namespace testing

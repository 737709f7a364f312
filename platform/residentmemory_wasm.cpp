// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/residentmemory.h"

#include <malloc.h>

namespace testing {

// The browser's memory for the program only ever grows, by whole pages and
// only once the heap is full: the allocator's bytes in use are what a leak
// adds to.
long residentKb()
{
    return long(mallinfo().uordblks) / 1024;
}

} // namespace testing

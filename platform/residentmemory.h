// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The process's resident memory, as the system counts it.
//   residentmemory_linux.cpp: the kernel's VmRSS
//   residentmemory_windows.cpp: the working set
//   residentmemory_wasm.cpp: the browser's heap in use, from its allocator
#pragma once

namespace testing {

/// Resident memory in kB; -1 when the system does not say.
long residentKb();

} // namespace testing

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hot loops over batches of samples are built twice, for AVX2 and for any
// x86-64, and the loader picks the one the processor runs. Both do the same
// IEEE operations in the same order, so their results are the same bits.
#pragma once

#if defined(__x86_64__) && defined(__ELF__)
#define BALLISTICS_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BALLISTICS_VECTOR_CLONES
#endif

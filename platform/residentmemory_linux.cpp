// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/residentmemory.h"

#include <QFile>

namespace testing {

// Picks the resident size out of the text the kernel keeps on this process.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // What follows the label, such as "   5124 kB", trims and splits to 5124.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace testing

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' print dialog, which prints to installed printers alone (Qt
// refuses to show it for none).
#include "platform/printtarget.h"

#include <QPrinterInfo>

namespace ballistics {

bool printTargetAvailable()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace ballistics

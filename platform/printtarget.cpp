// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own print dialog, which offers a PDF file beside the printers.
#include "platform/printtarget.h"

namespace ballistics {

bool printTargetAvailable()
{
    return true;
}

} // namespace ballistics

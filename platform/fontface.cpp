// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fontface.h"

namespace ballistics {

FontFace fontFace(FontId font)
{
    // "MS Sans Serif" and "Times New Roman" are rarely installed on Linux.
    // Liberation Serif has the metrics of Times New Roman; MS Sans Serif, a
    // bitmap face, has no free twin of its metrics, and Liberation Sans
    // (Arial's metrics) comes nearest. Both cover Cyrillic.
    switch (font) {
    case FontId::Window:
        return {"Liberation Sans", 13};
    case FontId::Sans8_25:
        return {"Liberation Sans", 11};
    case FontId::Sans12:
        return {"Liberation Sans", 16};
    case FontId::Sans13_5:
        return {"Liberation Sans", 18};
    case FontId::Serif21_75:
        return {"Liberation Serif", 29};
    }
    return {"Liberation Sans", 13};
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fontface.h"

namespace ballistics {

FontFace fontFace(FontId font)
{
    // Windows has the window's own faces, each with its Cyrillic.
    switch (font) {
    case FontId::Window:
        return {"MS Sans Serif", 13};
    case FontId::Sans8_25:
        return {"MS Sans Serif", 11};
    case FontId::Sans12:
        return {"MS Sans Serif", 16};
    case FontId::Sans13_5:
        return {"MS Sans Serif", 18};
    case FontId::Serif21_75:
        return {"Times New Roman", 29};
    }
    return {"MS Sans Serif", 13};
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as field text: reading never fails or gives NaN, and the text
// written for a number is empty or plain digits that read back as its floor.
#include "fuzz/require.h"
#include "numbers/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using fuzzing::require;

namespace {

void checkWritten(double value)
{
    const std::string text = ballistics::WriteWhole(value);
    if (!std::isfinite(value)) {
        require(text.empty());
        return;
    }
    require(!text.empty());
    require(text != "-0");
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    require(text.size() > digits);
    for (std::size_t i = digits; i < text.size(); ++i)
        require(text[i] >= '0' && text[i] <= '9');
    require(ballistics::ReadNumber(text) == std::floor(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = ballistics::ReadNumber(text);
    require(!std::isnan(read));
    checkWritten(read);
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        checkWritten(bits);
    }
    return 0;
}

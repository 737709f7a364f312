// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The locale of messages, as the C library and gettext choose it: LC_ALL,
// else LC_MESSAGES, else LANG; where that is a real locale (not C or
// POSIX), the first of GNU's LANGUAGE list takes its place.
#include "platform/uilanguage.h"

#include <cstdlib>
#include <string_view>

namespace ballistics {

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

bool isRussian(std::string_view locale)
{
    return locale.substr(0, 2) == "ru"
        && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@'
            || locale[2] == ':');
}

} // namespace

Language userLanguage()
{
    std::string_view locale = variable("LC_ALL");
    if (locale.empty())
        locale = variable("LC_MESSAGES");
    if (locale.empty())
        locale = variable("LANG");
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX"
        || locale.substr(0, 2) == "C.";
    if (plain)
        return Language::English;
    if (const std::string_view list = variable("LANGUAGE"); !list.empty())
        locale = list;
    return isRussian(locale) ? Language::Russian : Language::English;
}

} // namespace ballistics

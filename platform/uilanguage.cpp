// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The locale of messages, as the C library and gettext choose it: LC_ALL,
// else LC_MESSAGES, else LANG. Where that is a real locale (not C or
// POSIX), GNU's LANGUAGE list, where set, takes its place: the first of
// its languages that the program has, English or Russian, and English
// where it has none of them, as gettext falls back to a program's own
// texts.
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

// Whether a locale or a language of LANGUAGE ("ru", "ru_RU.UTF-8",
// "ru@latin") is the language of the two letters.
bool isLanguage(std::string_view locale, std::string_view language)
{
    return locale.substr(0, 2) == language
        && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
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
    std::string_view list = variable("LANGUAGE");
    if (list.empty())
        return isLanguage(locale, "ru") ? Language::Russian : Language::English;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view language = list.substr(0, colon);
        if (isLanguage(language, "ru"))
            return Language::Russian;
        if (isLanguage(language, "en"))
            return Language::English;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return Language::English;
}

} // namespace ballistics

// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "app/version.h"
#include "texts/texts.h"

#include <cstring>
#include <string_view>

namespace ballistics {

namespace {

// The options that the toolkit and its platform plugins take out of the
// arguments when the application starts. Each may be written with one
// dash or two; a value follows as the next argument, and for some also
// after '=' in the same one.
enum class Value { None, Next, NextOrEquals };
// Names are kept without their dashes, because toolkitSpan strips one or two before it compares.
struct ToolkitOption {
    std::string_view name;
    Value value;
};
// The order of entries does not matter, since a match needs the whole name or the name followed by
// '='. An option missing here is refused by firstForeign before the toolkit sees it; one listed
// here that the toolkit leaves in place is still caught by firstUnknown.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"geometry", Value::Next},
    {"qwindowtitle", Value::Next},
    {"title", Value::Next},
    {"qwindowicon", Value::Next},
    {"icon", Value::Next},
    {"session", Value::Next},
    {"display", Value::Next},
    {"name", Value::Next},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"qmljsdebugger", Value::NextOrEquals},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"widgetcount", Value::None},
    {"qdevel", Value::None},
    {"qdebug", Value::None},
    {"nograb", Value::None},
    {"dograb", Value::None},
};

// How many arguments the toolkit option at argv[i] spans: 1, 2 with its
// value, or 0 when it is none of the toolkit's.
int toolkitSpan(int argc, char** argv, int i)
{
    std::string_view argument = argv[i];
    // A lone "-" or a word without a dash is no option, and the size test also keeps argument[1]
    // below in range.
    if (argument.size() < 2 || argument[0] != '-')
        return 0;
    // Only the view moves, so argv stays whole for the toolkit. A bare "--" becomes empty here and
    // matches no entry.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    for (const ToolkitOption& option : kToolkitOptions) {
        // An option that needs a value but stands last gives 0, so firstForeign reports it. A span
        // of 2 therefore never reaches past argc.
        if (argument == option.name)
            return option.value == Value::None ? 1 : (i + 1 < argc ? 2 : 0);
        // For "-style=Fusion" the name takes 5 characters and argument[5] is '=', so the span is
        // 1. "-stylesheet=a.qss" also begins with "style", but its argument[5] is 's', so the
        // search goes on to its own entry. "-platform=xcb" gives 0, as that option takes its value
        // only from the next argument.
        if (option.value == Value::NextOrEquals && argument.size() > option.name.size()
            && argument.substr(0, option.name.size()) == option.name
            && argument[option.name.size()] == '=')
            return 1;
    }
    return 0;
}

} // namespace

// The first match from the left decides: "-v -h" asks for the version. Other arguments are passed
// over, so "--bogus --help" still shows the help.
CommandLine::Request CommandLine::request(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Request::Help;
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return Request::Version;
    }
    return Request::OpenWindow;
}

std::string CommandLine::firstForeign(int argc, char** argv)
{
    // With "-platform xcb foo", i goes from 1 to 3, so "xcb" is skipped as a value and "foo" is
    // returned.
    for (int i = 1; i < argc;) {
        const int span = toolkitSpan(argc, argv, i);
        if (span == 0)
            return argv[i];
        i += span;
    }
    return {};
}

// Meaningful only after the application object has been built with the same argc and argv, as it
// shortens both; earlier, this would return a toolkit option such as "-platform".
std::string CommandLine::firstUnknown(int argc, char** argv)
{
    return argc > 1 ? std::string(argv[1]) : std::string();
}

std::string CommandLine::helpText(Language language)
{
    const std::string title = texts::title().toStdString();
    // Any language but Russian gets the English text.
    if (language == Language::Russian)
        return "Использование: ballistics [ПАРАМЕТР]...\n"
               "Школьная модель броска без сопротивления воздуха. Открывает окно\n"
               "\""
            + title
            + "\", где вводятся бросок,\n"
              "две мишени и точка.\n"
              "\n"
              "  -h, --help     показать эту справку и выйти\n"
              "  -v, --version  показать версию и выйти\n"
              "\n"
              "Принимаются и параметры Qt, например -platform ИМЯ или -style ИМЯ.\n"
              "Окно открывается на дисплее, который называет WAYLAND_DISPLAY или DISPLAY;\n"
              "QT_QPA_PLATFORM выбирает между ними. Подробнее: ballistics(1).\n"
              "\n"
              "Код возврата: 0, когда окно закрыто, 1, когда дисплей не открывается,\n"
              "2 при неизвестном параметре.\n";
    return "Usage: ballistics [OPTION]...\n"
           "A school physics model of a throw without air resistance. Opens the window\n"
           "\""
        + title
        + "\", where a throw, two targets\n"
          "and a point are typed in.\n"
          "\n"
          "  -h, --help     show this help and exit\n"
          "  -v, --version  show the version and exit\n"
          "\n"
          "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
          "The window opens on the display that WAYLAND_DISPLAY or DISPLAY names;\n"
          "QT_QPA_PLATFORM chooses between them. See ballistics(1).\n"
          "\n"
          "Exit status: 0 when the window is closed, 1 when no display can be\n"
          "opened, 2 for an unknown option.\n";
}

std::string CommandLine::versionText()
{
    // BALLISTICS_VERSION has to be a string literal, since it is joined to its neighbours at
    // compile time.
    return "ballistics " BALLISTICS_VERSION "\n"
           "Copyright (C) 2026 The ballistics authors\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string CommandLine::unknownText(const std::string& argument)
{
    // Only the leading dash decides the wording: "--bogus" is an unknown option, "foo" an
    // unexpected argument.
    const char* what = !argument.empty() && argument[0] == '-' ? "unknown option"
                                                               : "unexpected argument";
    return "ballistics: " + std::string(what) + " '" + argument + "'; see 'ballistics --help'\n";
}

} // namespace ballistics

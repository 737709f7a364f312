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
    return texts::usage(language).arg(texts::title()).toStdString();
}

std::string CommandLine::versionText(Language language)
{
    return texts::version(language).arg(QLatin1String(BALLISTICS_VERSION)).toStdString();
}

std::string CommandLine::unknownText(const std::string& argument, Language language)
{
    const QString line = !argument.empty() && argument[0] == '-'
        ? texts::unknownOption(language)
        : texts::unexpectedArgument(language);
    return line.arg(QString::fromStdString(argument)).toStdString();
}

} // namespace ballistics

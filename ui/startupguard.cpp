// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupguard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ballistics {

namespace {

StartupGuard* watching = nullptr;
QtMessageHandler previousHandler = nullptr;
int realStderr = -1;
std::vector<StartupGuard::FailedPlatform> failures;

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

// The toolkit reports each platform plugin that it tried and could not
// start as 'Could not load the Qt platform plugin "xcb" ... even though it
// was found', or 'Could not find the Qt platform plugin "x"' when it has
// no such plugin; the name is the first quoted word.
void notePlatform(const QString& message)
{
    const qsizetype open = message.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : message.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0 || !message.contains(QLatin1String("platform plugin")))
        return;
    failures.push_back({message.mid(open + 1, close - open - 1).toStdString(),
                        !message.startsWith(QLatin1String("Could not find"))});
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0)
        notePlatform(message);
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // No platform could be started. Say so once and leave without the
    // toolkit's abort, so that no core is dumped.
    const std::string line = "ballistics: " + StartupGuard::failureLine(failures) + "\n";
    writeAll(realStderr, line.data(), line.size());
    std::_Exit(1);
}

std::string quoted(const char* value)
{
    return std::string("\"") + value + "\"";
}

std::string describe(const StartupGuard::FailedPlatform& platform)
{
    if (!platform.pluginFound)
        return "the Qt platform plugin " + quoted(platform.name.c_str()) + " is not installed";
    if (platform.name == "xcb") {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return "cannot open an X display: DISPLAY is not set";
        return "cannot open the X display " + quoted(display);
    }
    if (platform.name.rfind("wayland", 0) == 0) {
        const char* display = std::getenv("WAYLAND_DISPLAY");
        return "cannot open the Wayland display "
            + quoted(display && *display ? display : "wayland-0");
    }
    return "cannot start the Qt platform " + quoted(platform.name.c_str());
}

} // namespace

StartupGuard::StartupGuard()
{
    std::FILE* held = std::tmpfile();
    if (held) {
        m_heldOutput = ::dup(fileno(held));
        std::fclose(held);
    }
    m_savedStderr = ::dup(STDERR_FILENO);
    if (m_heldOutput >= 0 && m_savedStderr >= 0)
        ::dup2(m_heldOutput, STDERR_FILENO);
    realStderr = m_savedStderr >= 0 ? m_savedStderr : STDERR_FILENO;
    failures.clear();
    watching = this;
    previousHandler = qInstallMessageHandler(watchMessages);
}

StartupGuard::~StartupGuard()
{
    started();
}

void StartupGuard::started()
{
    if (watching != this)
        return;
    qInstallMessageHandler(previousHandler);
    watching = nullptr;
    if (m_savedStderr < 0)
        return;
    ::dup2(m_savedStderr, STDERR_FILENO);
    if (m_heldOutput >= 0) {
        char buffer[4096];
        ::lseek(m_heldOutput, 0, SEEK_SET);
        ssize_t got = 0;
        while ((got = ::read(m_heldOutput, buffer, sizeof buffer)) > 0)
            writeAll(STDERR_FILENO, buffer, std::size_t(got));
        ::close(m_heldOutput);
        m_heldOutput = -1;
    }
    ::close(m_savedStderr);
    m_savedStderr = -1;
    realStderr = -1;
}

std::string StartupGuard::failureLine(const std::vector<FailedPlatform>& failed)
{
    if (failed.empty())
        return "cannot open a display for the window";
    std::string line;
    for (const FailedPlatform& platform : failed) {
        if (!line.empty())
            line += "; ";
        line += describe(platform);
    }
    return line;
}

} // namespace ballistics

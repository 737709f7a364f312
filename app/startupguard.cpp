// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startupguard.h"

#include "platform/console.h"
#include "platform/scratchfile.h"
#include "texts/texts.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ballistics {

namespace {

StartupGuard* watching = nullptr;
Language watchedLanguage = Language::English;
QtMessageHandler previousHandler = nullptr;
int realStderr = -1;
std::vector<StartupGuard::FailedPlatform> failures;

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // In pieces that fit Windows' unsigned int count as well as
        // POSIX's size_t.
        const unsigned piece = unsigned(std::min<std::size_t>(size, 1 << 16));
        const auto written = ::write(fd, data, piece);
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
    // No platform could be started. Say so once, on standard error as it
    // was, without what was held back, and leave without the toolkit's
    // abort, so that no core is dumped.
    if (realStderr >= 0 && realStderr != fileno(stderr))
        ::dup2(realStderr, fileno(stderr));
    writeError(StartupGuard::failureLine(failures, watchedLanguage));
    std::_Exit(1);
}

QString describe(const StartupGuard::FailedPlatform& platform, Language language)
{
    const QString name = QString::fromStdString(platform.name);
    if (!platform.pluginFound)
        return texts::noPlatformPlugin(language).arg(name);
    if (platform.name == "xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return texts::noXDisplayNamed(language);
        return texts::noXDisplay(language).arg(display);
    }
    if (platform.name.rfind("wayland", 0) == 0) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return texts::noWaylandDisplay(language).arg(display.isEmpty() ? QStringLiteral("wayland-0")
                                                                       : display);
    }
    return texts::noPlatform(language).arg(name);
}

} // namespace

StartupGuard::StartupGuard(Language language)
{
    m_heldOutput = openScratchFile();
    m_savedStderr = ::dup(fileno(stderr));
    if (m_heldOutput >= 0 && m_savedStderr >= 0)
        ::dup2(m_heldOutput, fileno(stderr));
    realStderr = m_savedStderr >= 0 ? m_savedStderr : fileno(stderr);
    failures.clear();
    watchedLanguage = language;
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
    ::dup2(m_savedStderr, fileno(stderr));
    if (m_heldOutput >= 0) {
        char buffer[4096];
        ::lseek(m_heldOutput, 0, SEEK_SET);
        int got = 0;
        while ((got = int(::read(m_heldOutput, buffer, sizeof buffer))) > 0)
            writeAll(fileno(stderr), buffer, std::size_t(got));
        ::close(m_heldOutput);
        m_heldOutput = -1;
    }
    ::close(m_savedStderr);
    m_savedStderr = -1;
    realStderr = -1;
}

std::string StartupGuard::failureLine(const std::vector<FailedPlatform>& failed, Language language)
{
    QStringList reasons;
    for (const FailedPlatform& platform : failed)
        reasons << describe(platform, language);
    if (reasons.isEmpty())
        reasons << texts::noDisplay(language);
    return texts::noWindow().arg(reasons.join(QLatin1String("; "))).toStdString();
}

} // namespace ballistics

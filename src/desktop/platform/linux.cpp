// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace platform {

// The dynamic loader looks in the program's folder only where a run path
// names it, which the program has not.
void limitDllSearch() {}

// Qt finds an X server through DISPLAY and a Wayland compositor through
// WAYLAND_DISPLAY, or at the compositor's usual place in a Wayland session.
// Other platforms chosen in QT_QPA_PLATFORM, such as offscreen, need neither.
std::string missingDesktop()
{
    for (const QByteArray &entry : qgetenv("QT_QPA_PLATFORM").split(';'))
        if (const QByteArray name = entry.split(':').constFirst(); !name.isEmpty() && name != "xcb")
            return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {};
    return "Pikto needs a graphical desktop, but none was found: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set.";
}

namespace {

// Whether the user asked Qt to say more than its warnings: with
// QT_DEBUG_PLUGINS, or with a logging rule that turns messages on. Rules that
// only turn messages off, such as "*.debug=false", ask for nothing more. What
// Qt said then still reaches the user when the start fails, before the
// program's own line.
bool diagnosticsAsked()
{
    if (qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0)
        return true;
    // Qt separates the rules by semicolons or line ends.
    const QStringList rules =
        qEnvironmentVariable("QT_LOGGING_RULES").replace(u'\n', u';').split(u';');
    return std::any_of(rules.cbegin(), rules.cend(), [](const QString &rule) {
        return rule.section(u'=', 1).trimmed() == u"true";
    });
}

// Watches the making of the application object, the one step where Qt opens
// the window system. Qt reports a display or platform it cannot open in
// warnings, then ends with an abort; and the X library writes a refusing
// server's reason straight to standard error. So Qt's messages pass a handler
// that can put one line of its own in their place, and standard error goes to
// a memory file meanwhile, played back once the start has succeeded, or when
// it fails and the user asked Qt for its diagnostics. A normal start pays a
// few system calls, and no round trip to the X server.
class StartWatch
{
public:
    StartWatch();
    ~StartWatch();
    StartWatch(const StartWatch &) = delete;
    StartWatch &operator=(const StartWatch &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void note(const QMessageLogContext &context, const QString &message);
    QString failure(const QString &fatal) const;
    void release(bool playBack);

    static inline StartWatch *active = nullptr;
    QtMessageHandler previous = nullptr;
    int standardError = -1;
    QFile captured;
    // The end of the captured output at Qt's last message: whatever follows
    // it was written by the libraries underneath.
    qint64 seen = 0;
    QString unopenedDisplay;
    QString refusal;
    QStringList missingPlatforms;
};

StartWatch::StartWatch()
{
    standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (standardError >= 0) {
        const int memory = memfd_create("pikto-start", MFD_CLOEXEC);
        if (memory >= 0 && dup2(memory, STDERR_FILENO) >= 0)
            captured.open(memory, QIODevice::ReadOnly | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle);
        else if (memory >= 0)
            close(memory);
    }
    active = this;
    previous = qInstallMessageHandler(handle);
}

StartWatch::~StartWatch()
{
    qInstallMessageHandler(previous);
    active = nullptr;
    release(true);
}

void StartWatch::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    StartWatch &watch = *active;
    if (type == QtFatalMsg) {
        const QString line = watch.failure(message);
        watch.release(line.isEmpty() || diagnosticsAsked());
        if (!line.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
            std::_Exit(1);
        }
        watch.previous(type, context, message);
        return;
    }
    watch.note(context, message);
    watch.previous(type, context, message);
    watch.seen = watch.captured.size();
}

// Qt's own words for a display it cannot open and a platform it lacks.
void StartWatch::note(const QMessageLogContext &context, const QString &message)
{
    constexpr QStringView unopened = u"could not connect to display ";
    constexpr QStringView notFound = u"Could not find the Qt platform plugin \"";
    if (qstrcmp(context.category, "qt.qpa.xcb") == 0 && message.startsWith(unopened)) {
        unopenedDisplay = message.sliced(unopened.size());
        if (captured.isOpen() && captured.seek(seen))
            refusal = QString::fromLocal8Bit(captured.readAll()).simplified();
    } else if (qstrcmp(context.category, "qt.qpa.plugin") == 0 && message.startsWith(notFound)) {
        missingPlatforms += message.section(u'"', 1, 1);
    }
}

// Empty for a failure that Qt's own words describe better.
QString StartWatch::failure(const QString &fatal) const
{
    // X without a display name is only Qt's last resort after a platform it
    // lacks, such as Wayland in a Wayland session: that one is worth naming.
    if (!unopenedDisplay.isEmpty()) {
        const QString start =
            QStringLiteral("Pikto cannot open the X display \"%1\": ").arg(unopenedDisplay);
        if (refusal.isEmpty())
            return start +
                   QStringLiteral("no X server answers there. Check DISPLAY, or start Pikto "
                                  "on the desktop itself or through \"ssh -X\".");
        return start +
               QStringLiteral("its X server refused the connection (%1). Start Pikto as the "
                              "user of that desktop, or set XAUTHORITY to that user's "
                              "cookie file.")
                   .arg(refusal);
    }
    QString available =
        fatal.section(QStringLiteral("Available platform plugins are: "), 1).trimmed();
    if (missingPlatforms.isEmpty() || !available.endsWith(u'.'))
        return {};
    available.chop(1);
    return QStringLiteral("Pikto cannot start: Qt here has no platform plugin for \"%1\". Set "
                          "QT_QPA_PLATFORM to one that it has: %2.")
        .arg(missingPlatforms.join(QStringLiteral("\" or \"")), available);
}

void StartWatch::release(bool playBack)
{
    if (standardError < 0)
        return;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    standardError = -1;
    if (playBack && captured.isOpen() && captured.seek(0)) {
        const QByteArray output = captured.readAll();
        std::fwrite(output.constData(), 1, output.size(), stderr);
    }
    captured.close();
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    const StartWatch watch;
    // The first widget that measures text has Qt read the font configuration
    // and caches, which takes most of the time that Qt needs to connect to the
    // window system. Read on another core meanwhile, they are ready for Qt.
    const std::jthread fonts(FcInit);
    return std::make_unique<QApplication>(argc, argv);
}

void disableDpiScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

// The window manager decides the frame only when the window is mapped, so the
// work area of the primary screen stands for the maximised client area.
QSize maximizedClientSize() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

// X11 and Wayland desktops show the icon that the desktop entry names; Qt here
// never asks the application object for one.
void setApplicationIcon() {}

// X11 window managers keep an application's modal window above its other
// windows already.
void keepAbove(QWidget &, QWidget &) {}

std::uint32_t tickCount()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace platform

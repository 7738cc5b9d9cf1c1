// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include <QGuiApplication>
#include <QScreen>

#include <ctime>

namespace platform {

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

void disableDpiScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

// The window manager decides the frame only when the window is mapped, so the
// work area of the primary screen stands for the maximised client area.
QSize maximizedClientSize() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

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

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deferredicon.h"
#include "platform.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace platform {

// A program of the Windows subsystem always starts on a desktop.
std::string missingDesktop() { return {}; }

// Windows always gives the program its desktop; a rarer failure there keeps
// Qt's own report.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

void disableDpiScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Declare no DPI awareness, so that Windows itself treats the program as
    // unaware, as its manifest says. A platform chosen from outside, such as
    // the tests' offscreen one, is left alone.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:dpiawareness=0");
}

QSize maximizedClientSize()
{
    const int frame = GetSystemMetrics(SM_CYFRAME);
    return {GetSystemMetrics(SM_CXMAXIMIZED) - 2 * frame,
            GetSystemMetrics(SM_CYMAXIMIZED) - GetSystemMetrics(SM_CYCAPTION) - 2 * frame};
}

// Its images are read when Qt first asks for them.
void setApplicationIcon()
{
    QApplication::setWindowIcon(deferredIcon(QStringLiteral(":/icons/pikto.ico")));
}

// Windows keeps a window above its owner, and Qt makes a window's transient
// parent its owner each time it shows it.
void keepAbove(QWidget &window, QWidget &owner)
{
    window.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

std::uint32_t tickCount() { return GetTickCount(); }

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deferredicon.h"
#include "platform.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <windows.h>

// Windows looks for a DLL in the program's own folder before its system
// folder, so a copy of the program in a shared folder (Downloads, the
// Desktop) would run a version.dll that someone put there. The load
// configuration's DependentLoadFlags (the header's Reserved1) limit the search
// for the DLLs that the program imports to the system folder (Windows 10 1607
// and later, which Qt 6 needs anyway); cmake/loadconfigentry.py points the
// header at this section after the link. The size leaves out the fields of
// safe exception handlers, of which the program declares none.
namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY32 loadConfiguration()
{
    IMAGE_LOAD_CONFIG_DIRECTORY32 configuration{};
    configuration.Size = offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, SEHandlerTable);
    configuration.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
    return configuration;
}

} // namespace

extern "C" __attribute__((
    section(".loadcfg"))) constinit const IMAGE_LOAD_CONFIG_DIRECTORY32 _load_config_used =
    loadConfiguration();

namespace platform {

// The DLLs loaded later (Direct3D's, and those Qt loads by name) are looked
// for where the imported ones are. The flags are read from the configuration
// itself, as the loader reads them, which keeps it in the link.
void limitDllSearch()
{
    const volatile WORD &flags = _load_config_used.Reserved1;
    SetDefaultDllDirectories(flags);
}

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

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include <cstdint>
#include <memory>
#include <string>

class QApplication;
class QWidget;

// What the program takes from the window system. linux.cpp and
// windows.cpp hold the two forms; the build picks one.
namespace platform {

// DLLs come from the system's folder alone, not from the program's own, where
// anyone may have put a DLL of a system's name. Call first, before anything
// loads a DLL.
void limitDllSearch();

// Empty when the program has a desktop to open its windows on; otherwise one
// line for the user that says what is missing. Call before the application
// object exists: without a desktop Qt aborts and advises reinstalling.
std::string missingDesktop();

// The application object, made from the given arguments, which must outlive
// it. Where Qt cannot open the window system, because the X display is not
// there or refuses the program, or because Qt here lacks the platform asked
// for, it says so in one line and ends the program with status 1: Qt itself
// would abort and advise reinstalling.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

// Every size of the program is a device pixel: switch off the toolkit's
// scaling for the display's density. Call before the application object exists.
void disableDpiScaling();

// Fonts given in points grow with the logical DPI; pin the default font to the
// pixel height it has at 96 DPI.
void pinDefaultFontToPixels(QApplication &app);

// Client size that a maximised top-level window gets, known before any window
// is shown.
QSize maximizedClientSize();

// Gives the application object the program's icon where the window system
// takes it from there, for what it shows of the program itself (a task bar
// group, the window switcher); each window's title bar shows the window's own.
void setApplicationIcon();

// Keeps a modal window above the window it blocks, its owner, whatever is
// clicked there. Call before each showing.
void keepAbove(QWidget &window, QWidget &owner);

// Milliseconds since the system started, wrapping at 32 bits.
std::uint32_t tickCount();

} // namespace platform

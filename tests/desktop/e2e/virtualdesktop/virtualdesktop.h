// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct _XDisplay;

// A private X server of 1920 x 1080 pixels with the openbox window manager, as
// a user's desktop. Programs started in it are driven with xdotool or the
// XTEST extension, watched through the window manager's events and read back
// from the screen's pixels. The server, the window manager and xdotool end
// with the thread that started them, however it ends.
class VirtualDesktop
{
public:
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop &) = delete;
    VirtualDesktop &operator=(const VirtualDesktop &) = delete;

    // Starts the server on a free display number and the window manager in it.
    // On failure returns false and says why in error.
    bool start(QString *error);

    // The environment for a program on this desktop: DISPLAY set, and nothing
    // that would move Qt off the X server.
    QProcessEnvironment environment() const;

    // Runs xdotool with the arguments and returns what it printed, trimmed;
    // empty when it failed.
    QString xdotool(const QStringList &arguments) const;

    // The visible top-level window with exactly this title, 0 if there is none.
    unsigned long findWindow(const QString &title) const;
    // The client area of a window in screen coordinates.
    QRect clientGeometry(unsigned long window) const;
    // The window manager's state atoms of a window, e.g. "_NET_WM_STATE_MAXIMIZED_HORZ".
    QStringList windowStates(unsigned long window) const;
    // The process that made the window, as it tells the window manager; 0 if
    // it does not. A program started through a launcher, as Wine starts a
    // Windows program, runs in a process of its own.
    qint64 windowProcess(unsigned long window) const;

    // Asks the window manager to close the window, as the close button of its
    // frame does.
    void close(unsigned long window) const;

    // The screen's pixels in the rectangle, as they are now.
    QImage grab(const QRect &area) const;

    // Runs launch, which starts a program or clicks in one, and waits until
    // the window manager has taken in a new client window (a top-level window
    // that it frames) and shows it. Returns that window as soon as it is
    // viewable, or 0 if none is within timeoutMs. Windows that the window
    // manager leaves alone, such as a toolkit's hidden helper windows, do not
    // count.
    unsigned long launchAndWaitForClient(const std::function<void()> &launch, int timeoutMs);

    // The pointer and its first button, worked through the XTEST extension as
    // by a hand on the mouse. Each returns once its request is on its way to
    // the server, so a clock started before a call starts with the action.
    void movePointer(QPoint screenPosition) const;
    void pressButton() const;
    void releaseButton() const;

private:
    bool waitForWindowManager() const;
    bool isViewable(unsigned long window) const;

    QProcess server;
    QProcess windowManager;
    QString displayName;
    _XDisplay *connection = nullptr;
};

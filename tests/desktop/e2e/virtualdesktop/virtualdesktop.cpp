// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualdesktop.h"

#include "parentdeath.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <poll.h>
#include <vector>

namespace {

// Xvfb takes up to several seconds on a loaded machine; give it plenty.
constexpr int StartTimeoutMs = 30000;

QString atomName(Display *display, Atom atom)
{
    char *name = XGetAtomName(display, atom);
    const QString result = QString::fromLatin1(name);
    XFree(name);
    return result;
}

// A window can vanish between the event that names it and the request that
// asks about it; Xlib's default handler would end the whole program for that.
int ignoreError(Display *, XErrorEvent *) { return 0; }

} // namespace

VirtualDesktop::VirtualDesktop() = default;

VirtualDesktop::~VirtualDesktop()
{
    if (connection)
        XCloseDisplay(connection);
    for (QProcess *process : {&windowManager, &server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(10000))
            process->kill();
        process->waitForFinished();
    }
}

bool VirtualDesktop::start(QString *error)
{
    // The server picks a free display number and writes it to its standard
    // output once it accepts connections.
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-br")});
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setStandardErrorFile(QProcess::nullDevice());
    killOnParentDeath(server);
    server.start();
    if (!server.waitForStarted(StartTimeoutMs)) {
        *error = QStringLiteral("Xvfb cannot be started: ") + server.errorString();
        return false;
    }
    QByteArray number;
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!number.contains('\n') && !deadline.hasExpired() &&
           server.state() == QProcess::Running) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *error = QStringLiteral("Xvfb did not report a display number");
        return false;
    }
    displayName = u':' + QString::fromLatin1(number.trimmed());
    connection = XOpenDisplay(displayName.toLatin1().constData());
    if (!connection) {
        *error = QStringLiteral("cannot connect to Xvfb at ") + displayName;
        return false;
    }
    int unused = 0;
    if (!XTestQueryExtension(connection, &unused, &unused, &unused, &unused)) {
        *error =
            QStringLiteral("Xvfb at ") + displayName + QStringLiteral(" lacks the XTEST extension");
        return false;
    }

    windowManager.setProcessEnvironment(environment());
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    killOnParentDeath(windowManager);
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager.waitForStarted(StartTimeoutMs) || !waitForWindowManager()) {
        *error = QStringLiteral("openbox did not start on ") + displayName;
        return false;
    }
    return true;
}

// A window manager announces itself with a check window on the root window.
bool VirtualDesktop::waitForWindowManager() const
{
    const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired() && windowManager.state() == QProcess::Running) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(connection, DefaultRootWindow(connection), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &remaining, &data);
        if (data)
            XFree(data);
        if (count == 1)
            return true;
        QThread::msleep(20);
    }
    return false;
}

QProcessEnvironment VirtualDesktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

QString VirtualDesktop::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    killOnParentDeath(process);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(StartTimeoutMs) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

qint64 VirtualDesktop::windowProcess(unsigned long window) const
{
    return xdotool({QStringLiteral("getwindowpid"), QString::number(window)}).toLongLong();
}

unsigned long VirtualDesktop::findWindow(const QString &title) const
{
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), u'^' + title + u'$'});
    return found.isEmpty() ? 0 : found.section(u'\n', 0, 0).toULong();
}

QRect VirtualDesktop::clientGeometry(unsigned long window) const
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QStringList VirtualDesktop::windowStates(unsigned long window) const
{
    const Atom state = XInternAtom(connection, "_NET_WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    QStringList names;
    if (XGetWindowProperty(connection, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data) == Success &&
        data) {
        const auto *atoms = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i)
            names << atomName(connection, atoms[i]);
        XFree(data);
    }
    return names;
}

// The request goes to the root window, where the window manager takes it and
// sends the window its close message.
void VirtualDesktop::close(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    // Asked by the user through a tool, not by the program itself.
    event.xclient.data.l[1] = 2;
    XSendEvent(connection, DefaultRootWindow(connection), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(connection);
}

QImage VirtualDesktop::grab(const QRect &area) const
{
    XImage *image = XGetImage(connection, DefaultRootWindow(connection), area.x(), area.y(),
                              unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    if (image->bits_per_pixel != 32) {
        XDestroyImage(image);
        return {};
    }
    // A 24-bit screen gives 32-bit pixels 0x00RRGGBB; Qt wants the top byte set.
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *source =
            reinterpret_cast<const quint32 *>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < area.width(); ++x)
            line[x] = source[x] | 0xff000000u;
    }
    XDestroyImage(image);
    return result;
}

// openbox frames a client by reparenting it from the root window into its
// frame, which the root window's substructure events report. The client's own
// structure events are asked for only then, so its map state is read once more
// after asking: a map that came before is seen there, one after as an event.
unsigned long VirtualDesktop::launchAndWaitForClient(const std::function<void()> &launch,
                                                     int timeoutMs)
{
    const Window root = DefaultRootWindow(connection);
    const XErrorHandler previousHandler = XSetErrorHandler(ignoreError);
    XSelectInput(connection, root, SubstructureNotifyMask);
    // Events from before the launch say nothing about it.
    XSync(connection, True);
    launch();

    const QDeadlineTimer deadline(timeoutMs);
    std::vector<Window> framed;
    Window shown = None;
    while (shown == None && !deadline.hasExpired()) {
        if (XPending(connection) == 0) {
            pollfd socket{ConnectionNumber(connection), POLLIN, 0};
            poll(&socket, 1, int(std::max<qint64>(0, deadline.remainingTime())));
            continue;
        }
        XEvent event;
        XNextEvent(connection, &event);
        if (event.type == ReparentNotify && event.xreparent.event == root &&
            event.xreparent.parent != root) {
            XSelectInput(connection, event.xreparent.window, StructureNotifyMask);
            framed.push_back(event.xreparent.window);
        } else if (event.type != MapNotify) {
            continue;
        }
        // A client is viewable once it and its frame are both mapped, in
        // whichever order the window manager maps them.
        for (const Window client : framed)
            if (isViewable(client)) {
                shown = client;
                break;
            }
    }

    for (const Window client : framed)
        XSelectInput(connection, client, NoEventMask);
    XSelectInput(connection, root, NoEventMask);
    XSync(connection, True);
    XSetErrorHandler(previousHandler);
    return shown;
}

bool VirtualDesktop::isViewable(unsigned long window) const
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void VirtualDesktop::movePointer(QPoint screenPosition) const
{
    XTestFakeMotionEvent(connection, DefaultScreen(connection), screenPosition.x(),
                         screenPosition.y(), CurrentTime);
    XFlush(connection);
}

void VirtualDesktop::pressButton() const
{
    XTestFakeButtonEvent(connection, Button1, True, CurrentTime);
    XFlush(connection);
}

void VirtualDesktop::releaseButton() const
{
    XTestFakeButtonEvent(connection, Button1, False, CurrentTime);
    XFlush(connection);
}

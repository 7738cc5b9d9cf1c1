// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "queuedinput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace queuedinput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// state holds the buttons still down after the event and button the one that changed, so a release
// passes NoButton and then the left button.
void mouse(QWindow *window, QPoint at, Qt::MouseButtons state, Qt::MouseButton button,
           QEvent::Type type)
{
    // The screen position is worked out now, when the event is queued, and not when it is
    // delivered.
    QWindowSystemInterface::handleMouseEvent<Queued>(window, at, window->mapToGlobal(at), state,
                                                     button, type);
}

// The text a keyboard sends along with the key; a key not listed gets an empty string.
QString keyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return {};
    }
}

} // namespace

void click(QWidget *control)
{
    QWidget *window = control->window();
    // The centre is fixed here. If the control moves before the event is handled, the click lands
    // on whatever is at that point by then.
    clickAt(window, control->mapTo(window, control->rect().center()));
}

void clickAt(QWidget *window, QPoint position)
{
    // The window must already have its native window: without one the handle is null, and mouse()
    // calls mapToGlobal on it.
    QWindow *handle = window->windowHandle();
    mouse(handle, position, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    mouse(handle, position, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void moveTo(QWidget *window, QPoint position)
{
    mouse(window->windowHandle(), position, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
}

void key(QWidget *window, Qt::Key key)
{
    QWindow *handle = window->windowHandle();
    const QString text = keyText(key);
    QWindowSystemInterface::handleKeyEvent<Queued>(handle, QEvent::KeyPress, key, Qt::NoModifier,
                                                   text);
    QWindowSystemInterface::handleKeyEvent<Queued>(handle, QEvent::KeyRelease, key, Qt::NoModifier,
                                                   text);
}

void close(QWidget *window)
{
    QWindowSystemInterface::handleCloseEvent<Queued>(window->windowHandle());
}

// Events posted with postEvent are not counted.
bool waiting() { return QWindowSystemInterface::windowSystemEventsQueued() > 0; }

} // namespace queuedinput

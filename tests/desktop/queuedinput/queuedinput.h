// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QtGlobal>

class QWidget;

// Input as the window system delivers it: put at the end of the queue and
// handled only when an event pass takes it, so a burst of it builds a backlog.
// (QTest delivers its input at once, inside the call.) Every event enters
// through the top-level window, so Qt itself finds the control under the
// pointer and blocks input while a modal window is open.
namespace queuedinput {

// Left click on the centre of a control.
void click(QWidget *control);
// Left click at a position in the window's client coordinates.
void clickAt(QWidget *window, QPoint position);
// Moves the pointer to a position in the window's client coordinates.
void moveTo(QWidget *window, QPoint position);
// Presses and releases a key in the window, without modifiers.
void key(QWidget *window, Qt::Key key);
// Asks the window to close, as its frame's close button does.
void close(QWidget *window);

// Whether input or other window-system events wait to be handled.
bool waiting();

} // namespace queuedinput

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QWidget;

// Drives the windows the way a user does: every event enters through the
// top-level window, so Qt itself finds the control under the pointer, sends
// enter and leave, and blocks input while a modal window is open.
namespace windowdriver {

// Left click on the centre of a control.
void click(QWidget *control);
// Moves the pointer to a position in the window's client coordinates.
void moveTo(QWidget *window, QPoint position);
// The pointer leaves the window, as the window system reports it.
void leave(QWidget *window);

} // namespace windowdriver

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QProcess;

// Has the kernel end each process that the QProcess starts, with SIGKILL, as
// soon as the thread that started it ends, however it ends: a crash, an abort
// or a kill gives a destructor no chance to stop the process. Start them from
// the main thread, as the kernel watches the thread and not the whole process.
void killOnParentDeath(QProcess &process);

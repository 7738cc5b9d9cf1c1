// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QProcess;

// Has the kernel end the process that QProcess starts next, with SIGKILL, as
// soon as the thread that starts it ends, however it ends: a crash, an abort
// or a kill gives a destructor no chance to stop the process. Call before
// starting it from the main thread, as the kernel watches the thread that
// started it and not the whole process.
void killOnParentDeath(QProcess &process);

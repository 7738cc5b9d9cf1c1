// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parentdeath.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void killOnParentDeath(QProcess &process)
{
    const pid_t parent = getpid();
    // Runs in the child, between fork and exec. A parent that ended before
    // the request took hold sends no signal: the child has another parent by
    // then, and must not start at all.
    process.setChildProcessModifier([parent] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
    });
}

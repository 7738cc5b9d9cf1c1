// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// A size in KiB from the kernel's account of a running process
// (/proc/<pid>/status), such as "VmHWM" (peak resident memory) or "VmStk"
// (the stack as far as it has ever grown); -1 when it cannot be read.
long processStatusKib(qint64 pid, const char *field);

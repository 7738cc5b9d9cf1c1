// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processstatus.h"

#include <QByteArray>
#include <QFile>

long processStatusKib(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps a field from matching a longer name that starts with it.
    const QByteArray key = QByteArray(field) + ':';
    // "VmStk:   132 kB" is cut to "132 kB", then 132; text that is no number gives 0, not -1.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

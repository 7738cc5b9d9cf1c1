// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardtool.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

QByteArray writtenAgainLaterElsewhere(const QString &pdfPath, const QStringList &arguments)
{
    // PDF dates count whole seconds: the clock moves past the second in which
    // the build wrote the file.
    const qint64 writtenAt = QFileInfo(pdfPath).lastModified().toSecsSinceEpoch();
    while (QDateTime::currentSecsSinceEpoch() <= writtenAt)
        QThread::msleep(50);

    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QStringList toolArguments = arguments;
    toolArguments << again;
    for (const char *name : {"circle", "square", "house", "apple"})
        toolArguments << QStringLiteral(PIKTO_SYMBOL_DIR "/%1.svg").arg(QLatin1String(name));

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A zone 13 hours 45 minutes east of Greenwich, written out so that it
    // needs no time zone database: a stamped date would read differently.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("<+1345>-13:45"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(PIKTO_CARD_TOOL), toolArguments);
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    QFile written(again);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

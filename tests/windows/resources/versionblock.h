// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One block of a Windows version record: a key, a value and the blocks within
// it. The record itself is the block "VS_VERSION_INFO", whose value is the
// fixed part; "StringFileInfo" holds the string tables, "VarFileInfo" the
// translations.
struct VersionBlock
{
    QString key;
    // A text value, for blocks of type 1 (strings).
    QString text;
    // A binary value, for blocks of type 0.
    QByteArray binary;
    QList<VersionBlock> children;

    // Parses the block that starts the data; false if the data is cut short.
    static bool parse(const QByteArray &data, VersionBlock *block);

    // The first child with this key, or nullptr.
    const VersionBlock *child(const QString &childKey) const;
};

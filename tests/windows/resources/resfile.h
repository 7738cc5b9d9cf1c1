// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The resources of a compiled Windows resource file (.res), as the resource
// compiler writes them and the linker puts them into the executable.
namespace resfile {

// A resource type or name: a number, or a text when text is not empty.
struct Id
{
    quint16 number = 0;
    QString text;

    bool operator==(const Id &other) const = default;
};

struct Resource
{
    Id type;
    Id name;
    quint16 language = 0;
    QByteArray data;
};

// The resources of the file, in their order; empty with the reason in error
// when the file cannot be read or is no resource file.
QList<Resource> read(const QString &path, QString *error);

// Little-endian numbers within resource data.
quint16 word(const QByteArray &data, qsizetype at);
quint32 dword(const QByteArray &data, qsizetype at);

} // namespace resfile

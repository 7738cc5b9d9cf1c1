// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resfile.h"

#include <QFile>

namespace resfile {

quint16 word(const QByteArray &data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return quint16(quint8(data[at]) | quint8(data[at + 1]) << 8);
}

quint32 dword(const QByteArray &data, qsizetype at)
{
    return quint32(word(data, at)) | quint32(word(data, at + 2)) << 16;
}

namespace {

qsizetype alignedToDword(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// A type or name in a resource header: 0xFFFF and a number, or a text of
// UTF-16 units ended by a zero unit.
Id readId(const QByteArray &data, qsizetype &at)
{
    Id id;
    if (word(data, at) == 0xFFFF) {
        id.number = word(data, at + 2);
        at += 4;
        return id;
    }
    for (; at + 2 <= data.size() && word(data, at) != 0; at += 2)
        id.text += QChar(word(data, at));
    at += 2;
    return id;
}

} // namespace

// Each resource is a header (data size, header size, type, name, language
// among other fields) followed by its data, both padded to four bytes. The
// file opens with an empty resource that marks it as a 32-bit resource file.
QList<Resource> read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 32 || dword(bytes, 0) != 0 || dword(bytes, 4) != 32) {
        *error = QStringLiteral("%1 is no 32-bit resource file").arg(path);
        return {};
    }
    QList<Resource> resources;
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 dataSize = dword(bytes, at);
        const quint32 headerSize = dword(bytes, at + 4);
        qsizetype field = at + 8;
        Resource resource;
        resource.type = readId(bytes, field);
        resource.name = readId(bytes, field);
        field = alignedToDword(field);
        // Data version (4 bytes) and memory flags (2) come before the language.
        resource.language = word(bytes, field + 6);
        resource.data = bytes.mid(at + headerSize, dataSize);
        if (qsizetype(resource.data.size()) != qsizetype(dataSize)) {
            *error = QStringLiteral("%1 ends inside a resource").arg(path);
            return {};
        }
        if (dataSize != 0 || resource.type.number != 0)
            resources << resource;
        at = alignedToDword(at + headerSize + dataSize);
    }
    return resources;
}

} // namespace resfile

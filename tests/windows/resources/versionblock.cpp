// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionblock.h"

#include "resfile.h"

namespace {

qsizetype alignedToDword(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// Every block is: its length in bytes, the length of its value, its type
// (1 text, 0 binary), its key in UTF-16 ended by a zero unit, padding to four
// bytes, the value, padding, and then the child blocks up to its length. A
// text value's length counts UTF-16 units, a binary one's bytes.
bool parseAt(const QByteArray &data, qsizetype start, VersionBlock *block)
{
    using resfile::word;
    const qsizetype length = word(data, start);
    const qsizetype valueLength = word(data, start + 2);
    const bool isText = word(data, start + 4) == 1;
    const qsizetype end = start + length;
    if (length < 6 || end > data.size())
        return false;

    qsizetype at = start + 6;
    for (; at + 2 <= end && word(data, at) != 0; at += 2)
        block->key += QChar(word(data, at));
    at = alignedToDword(at + 2);

    if (isText) {
        // The length counts the ending zero unit, which the text leaves out.
        for (qsizetype unit = 0; unit < valueLength && at + 2 <= end; ++unit, at += 2) {
            if (word(data, at) != 0)
                block->text += QChar(word(data, at));
        }
    } else {
        block->binary = data.mid(at, valueLength);
        at += valueLength;
    }

    for (at = alignedToDword(at); at < end; at = alignedToDword(at)) {
        VersionBlock child;
        if (!parseAt(data, at, &child))
            return false;
        at += word(data, at);
        block->children << child;
    }
    return true;
}

} // namespace

bool VersionBlock::parse(const QByteArray &data, VersionBlock *block)
{
    return parseAt(data, 0, block);
}

const VersionBlock *VersionBlock::child(const QString &childKey) const
{
    for (const VersionBlock &candidate : children) {
        if (candidate.key == childKey)
            return &candidate;
    }
    return nullptr;
}

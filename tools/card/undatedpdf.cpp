// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "undatedpdf.h"

#include <QSaveFile>

namespace {

// Each entry of the table is 20 bytes: a 10-digit offset, a space, a 5-digit
// generation, a space, n (in use) or f (free), and two bytes of line end.
constexpr qsizetype entrySize = 20;
constexpr qsizetype offsetDigits = 10;
constexpr qsizetype entryTypeAt = 17;

// The whole number from from to the end of its line, or -1. Sets end to the
// line end.
qsizetype numberOnLine(const QByteArray &pdf, qsizetype from, qsizetype &end)
{
    end = pdf.indexOf('\n', from);
    if (from < 0 || end < 0)
        return -1;
    bool ok = false;
    const qsizetype number = pdf.mid(from, end - from).trimmed().toLongLong(&ok);
    return ok ? number : -1;
}

} // namespace

std::optional<QByteArray> withoutCreationDate(QByteArray pdf)
{
    const QByteArray dateKey = "/CreationDate (";
    const qsizetype dateStart = pdf.indexOf(dateKey);
    // A PDF date holds digits, signs, apostrophes and Z, never a parenthesis.
    const qsizetype dateEnd = dateStart < 0 ? -1 : pdf.indexOf(')', dateStart) + 1;
    if (dateEnd <= 0 || pdf.indexOf(dateKey, dateEnd) >= 0)
        return std::nullopt;
    const qsizetype cut = dateEnd - dateStart;

    const QByteArray startKey = "startxref\n";
    const qsizetype startKeyAt = pdf.lastIndexOf(startKey);
    const qsizetype startAt = startKeyAt < 0 ? -1 : startKeyAt + startKey.size();
    qsizetype startEnd = 0;
    const qsizetype table = numberOnLine(pdf, startAt, startEnd);
    const QByteArray tableKey = "xref\n0 ";
    if (table < dateEnd || table > startKeyAt || pdf.mid(table, tableKey.size()) != tableKey)
        return std::nullopt;
    qsizetype countEnd = 0;
    const qsizetype count = numberOnLine(pdf, table + tableKey.size(), countEnd);
    const qsizetype entries = countEnd + 1;
    if (count < 0 || entries + count * entrySize > startKeyAt)
        return std::nullopt;

    // Everything after the date moves up by the cut: the objects that the
    // table's entries point at, and the table itself. The entries keep their
    // width; the file's last number, the table's offset, may lose a digit.
    for (qsizetype entry = entries; entry < entries + count * entrySize; entry += entrySize) {
        bool ok = false;
        const qsizetype offset = pdf.mid(entry, offsetDigits).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        if (pdf.at(entry + entryTypeAt) == 'n' && offset > dateStart)
            pdf.replace(entry, offsetDigits,
                        QByteArray::number(offset - cut).rightJustified(offsetDigits, '0'));
    }
    pdf.replace(startAt, startEnd - startAt, QByteArray::number(table - cut));
    pdf.remove(dateStart, cut);
    return pdf;
}

bool saveWithoutCreationDate(const QByteArray &pdf, const QString &path)
{
    const std::optional<QByteArray> undated = withoutCreationDate(pdf);
    QSaveFile file(path);
    return undated && file.open(QIODevice::WriteOnly) && file.write(*undated) == undated->size() &&
           file.commit();
}

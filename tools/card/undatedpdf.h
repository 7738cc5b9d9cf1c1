// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// QPdfWriter stamps every file with the moment it was written, in the local
// time zone: the entry /CreationDate of the document information, and nothing
// else that varies. This removes that entry and moves the cross-reference
// table's byte offsets to match, so that two runs that draw the same write the
// same bytes, whenever and wherever they run.
//
// Returns nothing when the file is not laid out as QPdfWriter writes it: one
// date entry, and one cross-reference table of a single subsection after it.
std::optional<QByteArray> withoutCreationDate(QByteArray pdf);

// Writes the PDF without its creation date to path, all at once: false, with
// nothing written, when the date cannot be taken out or the file not written.
bool saveWithoutCreationDate(const QByteArray &pdf, const QString &path);

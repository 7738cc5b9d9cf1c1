// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include <optional>

// The one face that the card and the chart are set in, DejaVu Sans Book from
// the Debian package fonts-dejavu-core, at the given size; or nothing, with
// the error set, when the machine offers another face in its place: a
// document set in whatever a machine happens to have would have other bytes
// on other machines. One face, since the PDF writer orders a document's
// fonts by where their files lie.
std::optional<QFont> printFont(qreal pointSize, QString *error);

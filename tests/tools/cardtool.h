// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

// The build's card tool run once more, after the build wrote pdfPath and in
// another time zone, with the given leading arguments (e.g. "--chart a4"),
// a file of its own and the four symbols' sources. Returns the bytes it
// wrote, empty when it failed: a PDF that kept anything of the moment of
// writing comes out different from the built one.
QByteArray writtenAgainLaterElsewhere(const QString &pdfPath, const QStringList &arguments);

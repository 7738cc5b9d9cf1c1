// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageSize>
#include <QString>

#include <array>

// Writes the card as a one-page PDF of the given paper size: the four
// symbols, drawn as vectors from their SVG files (given in reading order),
// the cut lines between them and a caption line.
//
// On failure (an SVG that cannot be read or does not parse, a PDF that cannot
// be written) returns false and, when error is given, a sentence that says
// what went wrong.
bool writeCardPdf(const QString &pdfPath, QPageSize::PageSizeId paper,
                  const std::array<QString, 4> &svgPaths, QString *error = nullptr);

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageSize>
#include <QString>

#include <array>

// Writes the practice chart as a PDF of the given paper size: three sheets,
// one a page, of lines of six symbols that shrink line by line, drawn as
// vectors from their SVG files (circle, square, house, apple), with line
// numbers and a note at the foot on how to use it. The file carries no date,
// so every run writes the same bytes.
//
// On failure (an SVG that cannot be read or does not parse, a PDF that cannot
// be written) returns false and, when error is given, a sentence that says
// what went wrong.
bool writeChartPdf(const QString &pdfPath, QPageSize::PageSizeId paper,
                   const std::array<QString, 4> &svgPaths, QString *error = nullptr);

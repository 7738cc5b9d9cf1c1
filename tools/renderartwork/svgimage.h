// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Renders the SVG file at svgPath into a new image of the given size: the
// image is first filled with background, then the SVG's view box is scaled
// onto the whole image (each axis on its own) and drawn over it with smoothed
// (antialiased) edges. The image has the format QImage::Format_ARGB32.
//
// On failure (a missing or unreadable file, an SVG that does not parse, an
// empty size) returns a null image and, when error is given, a sentence that
// says what went wrong.
QImage renderSvgImage(const QString &svgPath, QSize size, const QColor &background,
                      QString *error = nullptr);

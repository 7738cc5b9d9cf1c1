// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QSvgRenderer>

#include <array>
#include <memory>
#include <optional>

// The four symbols as vector drawings, in the order of their kinds: circle,
// square, house, apple.
using SymbolDrawings = std::array<std::unique_ptr<QSvgRenderer>, 4>;

// Reads the four SVG sources, each before anything is written, so that a
// broken source leaves no half-written file behind. When one cannot be read or
// does not parse, returns nothing and, when error is given, a sentence that
// says which.
std::optional<SymbolDrawings> readSymbolDrawings(const std::array<QString, 4> &svgPaths,
                                                 QString *error);

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symboldrawings.h"

// Loads each path into its own renderer at the same index and stops at the first that fails; the
// renderers made until then are freed with the local array.
std::optional<SymbolDrawings> readSymbolDrawings(const std::array<QString, 4> &svgPaths,
                                                 QString *error)
{
    SymbolDrawings symbols;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        symbols[i] = std::make_unique<QSvgRenderer>();
        if (!symbols[i]->load(svgPaths[i]) || !symbols[i]->isValid()) {
            if (error)
                *error = QStringLiteral("%1 is not a readable SVG image.").arg(svgPaths[i]);
            return std::nullopt;
        }
    }
    return symbols;
}

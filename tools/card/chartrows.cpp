// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartrows.h"

#include "rowgenerator.h"

#include <random>

std::vector<ChartSheet> chartSheets(int sheetCount, int lineCount, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::vector<ChartSheet> sheets;
    for (int s = 0; s < sheetCount; ++s) {
        ChartSheet sheet;
        for (int l = 0; l < lineCount; ++l) {
            const rowrules::Row above = l > 0 ? sheet.back() : rowrules::Row{};
            const auto fits = [&](const rowrules::Row &row) {
                if (!rowrules::mayFollow(row, above))
                    return false;
                for (const ChartSheet &earlier : sheets) {
                    if (!rowrules::mayFollow(row, earlier[std::size_t(l)]))
                        return false;
                }
                return true;
            };
            // Kinds drawn as the program draws them; the standard fixes the
            // Mersenne Twister's output, so a seed gives the same rows with
            // every compiler.
            rowrules::Row row;
            do {
                for (std::int32_t &kind : row)
                    kind = rowgenerator::draw(generator, 4) + 1;
            } while (!fits(row));
            sheet.push_back(row);
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartrows.h"

#include <random>

namespace {

// A kind from 1 to 4, scaled from the generator's 32 bits as the program draws
// it; the standard fixes the Mersenne Twister's output, so a seed gives the
// same rows with every compiler.
std::int32_t drawKind(std::mt19937 &generator)
{
    return static_cast<std::int32_t>((std::uint64_t{generator()} * 4) >> 32) + 1;
}

} // namespace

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
            rowrules::Row row;
            do {
                for (std::int32_t &kind : row)
                    kind = drawKind(generator);
            } while (!fits(row));
            sheet.push_back(row);
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowrules.h"

#include <algorithm>

namespace rowrules {

namespace {

bool holdsOnlyKinds(const Row &row)
{
    return std::all_of(row.begin(), row.end(),
                       [](std::int32_t kind) { return kind >= 1 && kind <= 4; });
}

} // namespace

bool hasAllKinds(const Row &row)
{
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        if (std::find(row.begin(), row.end(), kind) == row.end())
            return false;
    }
    return true;
}

bool hasEqualNeighbours(const Row &row)
{
    return std::adjacent_find(row.begin(), row.end()) != row.end();
}

int samePlaces(const Row &a, const Row &b)
{
    int same = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i] ? 1 : 0;
    return same;
}

bool mayFollow(const Row &row, const Row &before)
{
    return holdsOnlyKinds(row) && hasAllKinds(row) && !hasEqualNeighbours(row) &&
           samePlaces(row, before) <= 2;
}

} // namespace rowrules

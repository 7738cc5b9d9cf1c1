// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowrules.h"

#include <algorithm>

namespace rowrules {

namespace {

bool isKind(std::int32_t value) { return value >= 1 && value <= 4; }

bool holdsOnlyKinds(const Row &row) { return std::all_of(row.begin(), row.end(), isKind); }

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

bool changesEnough(const Row &row, const Row &before) { return samePlaces(row, before) <= 2; }

bool mayFollow(const Row &row, const Row &before)
{
    return holdsOnlyKinds(row) && hasAllKinds(row) && !hasEqualNeighbours(row) &&
           changesEnough(row, before);
}

std::int32_t shownKind(std::int32_t kind) { return isKind(kind) ? kind : 1; }

} // namespace rowrules

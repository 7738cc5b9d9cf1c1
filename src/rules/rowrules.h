// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The rules that every row of symbols obeys, on screen and on paper. They know
// no widget, so the program, the printed chart and the tests share them.
namespace rowrules {

// Six kinds (1 circle, 2 square, 3 house, 4 apple), left to right.
using Row = std::array<std::int32_t, 6>;

// Every kind from 1 to 4 occurs at least once.
bool hasAllKinds(const Row &row);
// Some two neighbouring places hold the same kind.
bool hasEqualNeighbours(const Row &row);
// How many places hold the same kind in both rows.
int samePlaces(const Row &a, const Row &b);
// The row repeats the one before it in at most two places, so that at least
// four places change.
bool changesEnough(const Row &row, const Row &before);
// A row may follow the one before it when it holds nothing but kinds, all four
// of them, no two equal neighbours, and changes enough. Before the first row
// the row on show is all zeros, which every valid row may follow.
bool mayFollow(const Row &row, const Row &before);
// The kind whose picture a place shows: its own, or the circle for a value
// that is no kind, as before the first row.
std::int32_t shownKind(std::int32_t kind);

} // namespace rowrules

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rowrules.h"

#include <cstdint>
#include <vector>

// The rows of one sheet of the practice chart, top line first.
using ChartSheet = std::vector<rowrules::Row>;

// The seed of the printed chart: fixed, so that every build prints the same
// sheets.
constexpr std::uint32_t chartSeed = 15;

// Draws the rows of the given number of sheets at random from the seed. Every
// line obeys the program's rules against the line above it, and against the
// same line of every sheet before, so that no two sheets share a line that a
// child could learn.
std::vector<ChartSheet> chartSheets(int sheetCount, int lineCount, std::uint32_t seed);

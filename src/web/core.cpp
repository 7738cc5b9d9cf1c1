// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's core: the desktop program's row state, size steps, row
// layout, row generation, arrow placement and help window placement, for the
// page's script to call. The script only draws and handles events; every
// size, place and row comes from here. The functions marked PIKTO_EXPORT are
// the core's whole interface: the page's writer reads their names here, and
// the page checks the core it loads against them.

#include "helpmath.h"
#include "rowgenerator.h"
#include "rowmath.h"
#include "rowrules.h"

#include <cstdint>
#include <random>

#define PIKTO_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::int32_t SymbolSize = 0;
std::int32_t MinSymbolSize = 0;
std::int32_t MaxSymbolSize = 0;
rowrules::Row CurrentRow{};
std::mt19937 Generator;
std::array<rowmath::Column, 6> Columns{};

} // namespace

// The size bounds come from the viewport's width when the program starts, and
// never change after.
PIKTO_EXPORT(start) void start(int viewportWidth)
{
    MaxSymbolSize = rowmath::maxSymbolSize(viewportWidth);
    SymbolSize = MaxSymbolSize;
    MinSymbolSize = rowmath::minSymbolSize(MaxSymbolSize);
    CurrentRow.fill(0);
}

PIKTO_EXPORT(decreaseSize) void decreaseSize()
{
    SymbolSize = rowmath::decreasedSize(SymbolSize, MinSymbolSize);
}

PIKTO_EXPORT(increaseSize) void increaseSize()
{
    SymbolSize = rowmath::increasedSize(SymbolSize, MaxSymbolSize);
}

PIKTO_EXPORT(symbolSize) int symbolSize() { return SymbolSize; }

// A page has no trace panel and no event pass inside a draw.
PIKTO_EXPORT(newRow) void newRow(std::uint32_t seed)
{
    Generator.seed(seed);
    CurrentRow = rowgenerator::generate(Generator, CurrentRow);
}

// The kind whose picture a place of the row, 0 to 5 from the left, shows;
// 0 for a place that is no place of the row.
PIKTO_EXPORT(kind) int kind(int position)
{
    return position >= 0 && position < 6
               ? rowrules::shownKind(CurrentRow[static_cast<unsigned>(position)])
               : 0;
}

PIKTO_EXPORT(rowLeft) int rowLeft(int clientWidth)
{
    return rowmath::rowLeft(clientWidth, SymbolSize);
}

PIKTO_EXPORT(slotLeft) int slotLeft(int clientWidth, int slot)
{
    return rowmath::slotLeft(rowLeft(clientWidth), SymbolSize, slot);
}

PIKTO_EXPORT(rowTop) int rowTop(int clientHeight, int buttonBandBottom)
{
    return rowmath::rowTop(clientHeight, buttonBandBottom, SymbolSize);
}

// The columns are those of the slots as they stand, which the page reads
// and sets before it asks, as the desktop program reads them from its widgets:
// between a change of the viewport and the row's move they are not where the
// row is to go. A place that is no place of the row is ignored.
PIKTO_EXPORT(setColumn) void setColumn(int slot, int left, int width)
{
    if (slot >= 0 && slot < 6)
        Columns[static_cast<unsigned>(slot)] = {left, width};
}

PIKTO_EXPORT(columnSlot) int columnSlot(int rowTopEdge, int x, int y)
{
    return rowmath::columnSlot(Columns, rowTopEdge, x, y);
}

PIKTO_EXPORT(shaftLeft) int shaftLeft(int slotLeft, int slotWidth, int shaftWidth)
{
    return rowmath::shaftLeft(slotLeft, slotWidth, shaftWidth);
}

PIKTO_EXPORT(shaftTop) int shaftTop(int slotTop, int slotHeight, int headHeight)
{
    return rowmath::shaftTop(slotTop, slotHeight, headHeight);
}

PIKTO_EXPORT(apexLeft) int apexLeft(int headWidth) { return rowmath::apexLeft(headWidth); }

PIKTO_EXPORT(anchorLeft) int anchorLeft(int targetLeft, int targetWidth, int followerWidth)
{
    return rowmath::anchorLeft(targetLeft, targetWidth, followerWidth);
}

PIKTO_EXPORT(anchorTop) int anchorTop(int targetTop, int followerHeight)
{
    return rowmath::anchorTop(targetTop, followerHeight);
}

// The help window's designed place, in the viewport.
PIKTO_EXPORT(helpLeft) int helpLeft() { return helpmath::designedLeft; }
PIKTO_EXPORT(helpTop) int helpTop() { return helpmath::designedTop; }

PIKTO_EXPORT(closeButtonTop) int closeButtonTop() { return helpmath::closeButtonTop; }

PIKTO_EXPORT(closeButtonLeft)
int closeButtonLeft(int clientWidth, int barShown, int barWidth, int buttonWidth)
{
    return helpmath::closeButtonLeft(clientWidth, barShown != 0, barWidth, buttonWidth);
}

PIKTO_EXPORT(keptStart) int keptStart(int start, int size, int areaStart, int areaSize)
{
    return helpmath::keptStart(start, size, areaStart, areaSize);
}

PIKTO_EXPORT(keptSize) int keptSize(int size, int areaSize)
{
    return helpmath::keptSize(size, areaSize);
}

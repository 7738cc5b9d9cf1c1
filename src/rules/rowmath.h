// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Whole-pixel arithmetic of the symbol row. It knows no widget, so every rule
// can be checked without a window.
namespace rowmath {

// Nearest integer, halves to the even neighbour (also below zero).
int roundHalfEven(double value);

// Largest symbol edge for a window of the given width: the eleven-unit row then
// spans 0.8 of the width.
int maxSymbolSize(int windowWidth);
int minSymbolSize(int maxSymbolSize);

// One step of "Decrease size" and "Increase size", held within the bounds.
int decreasedSize(int symbolSize, int minSymbolSize);
int increasedSize(int symbolSize, int maxSymbolSize);

// Left edge of the first slot: the six slots and five gaps, each one symbol
// wide, centred in the client area.
int rowLeft(int clientWidth, int symbolSize);
// Left edge of a slot (0 to 5) in a row that begins at rowLeft: each slot and
// each gap is one symbol wide.
int slotLeft(int rowLeft, int symbolSize, int slot);
// Top edge of every slot, measured from the top of the client area; the row
// stands above the middle of the area below the button band.
int rowTop(int clientHeight, int buttonBandBottom, int symbolSize);

// The columns of the six slots: a column reaches from a slot's left edge to
// one pixel past its right edge.
struct Column
{
    int left;
    int width;
};

// The slot (0 to 5) whose column holds a point on the window's background below
// the row's top edge, or -1 where the arrow is to be hidden: above the row, in
// a gap, beside the row. There is no lower limit.
int columnSlot(const std::array<Column, 6> &columns, int rowTopEdge, int x, int y);

// Left edge of the arrow's shaft, centred under a slot.
int shaftLeft(int slotLeft, int slotWidth, int shaftWidth);
// Top edge of the shaft: the head on it ends with its tip 30 pixels below the
// slot.
int shaftTop(int slotTop, int slotHeight, int headHeight);
// Column of the arrow head's apex, over the middle of the triangle's top row:
// a triangle of even width leans its apex to the left.
int apexLeft(int headWidth);

// Where a control stands on another one: centred on it, its lower edge on the
// other's top edge, as the arrow's head stands on its shaft.
int anchorLeft(int targetLeft, int targetWidth, int followerWidth);
int anchorTop(int targetTop, int followerHeight);

} // namespace rowmath

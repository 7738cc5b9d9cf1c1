// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
// Top edge of every slot, measured from the top of the client area; the row
// stands above the middle of the area below the button band.
int rowTop(int clientHeight, int buttonBandBottom, int symbolSize);

// Left edge of the arrow's shaft, centred under a slot.
int shaftLeft(int slotLeft, int slotWidth, int shaftWidth);

} // namespace rowmath

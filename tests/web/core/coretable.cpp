// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the desktop program's answers to a table of inputs: the size bounds
// and every size step for every window width from 320 to 3840, the row's
// places, the slot that a pointer picks, the arrow's place, the help window's
// place, and many rows drawn from many seeds. coretable.mjs asks the same of
// the web edition's WebAssembly core, and the two tables must be the same.

#include "helpmath.h"
#include "rowgenerator.h"
#include "rowmath.h"
#include "rowrules.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The slot under each point of a line across the row.
std::string slotsAlong(const std::array<rowmath::Column, 6> &columns, int top, int y, int from,
                       int to)
{
    std::string slots;
    for (int x = from; x <= to; ++x) {
        const int slot = rowmath::columnSlot(columns, top, x, y);
        slots += slot < 0 ? '-' : static_cast<char>('0' + slot);
    }
    return slots;
}

// The row's places and the slot under each point of three lines across it;
// then the same with the slots standing elsewhere, each of its own width, as
// between a change of the window's size and the row's move.
void printLayout(int width, int height, int size)
{
    const int left = rowmath::rowLeft(width, size);
    const int top = rowmath::rowTop(height, 42, size);
    std::array<rowmath::Column, 6> columns;
    for (int slot = 0; slot < 6; ++slot)
        columns[static_cast<std::size_t>(slot)] = {left + 2 * slot * size, size};
    std::printf("layout %d %d %d: %d %d\n", width, height, size, left, top);
    for (const int y : {top, top + 1, height - 1})
        std::printf("columns %d: %s\n", y,
                    slotsAlong(columns, top, y, left - 2, left + 11 * size + 2).c_str());
    for (int slot = 0; slot < 6; ++slot)
        columns[static_cast<std::size_t>(slot)] = {left + 2 * slot * size + 3 * slot - 5,
                                                   size - slot};
    std::printf("moved %d: %s\n", top + 1,
                slotsAlong(columns, top - 3, top + 1, left - 8, left + 11 * size + 20).c_str());
}

} // namespace

int main()
{
    for (int width = 320; width <= 3840; ++width) {
        const int max = rowmath::maxSymbolSize(width);
        const int min = rowmath::minSymbolSize(max);
        std::printf("width %d: %d %d:", width, max, min);
        int size = max;
        for (int next = rowmath::decreasedSize(size, min); next != size;
             next = rowmath::decreasedSize(size, min)) {
            size = next;
            std::printf(" %d", size);
        }
        std::printf(" /");
        for (int next = rowmath::increasedSize(size, max); next != size;
             next = rowmath::increasedSize(size, max)) {
            size = next;
            std::printf(" %d", size);
        }
        std::printf("\n");
        for (const int height : {0, 41, 42, 360, 446, 768, 1017})
            std::printf("places %d %d: %d %d %d\n", width, height, rowmath::rowLeft(width, size),
                        rowmath::rowTop(height, 42, size), rowmath::rowTop(height, 42, min));
    }

    for (const int width : {627, 740, 1024, 1920}) {
        const int max = rowmath::maxSymbolSize(width);
        const int min = rowmath::minSymbolSize(max);
        for (int size = max, last = 0; size != last;
             last = size, size = rowmath::decreasedSize(size, min))
            printLayout(width, width * 9 / 16, size);
    }

    for (int slotWidth = 0; slotWidth <= 400; ++slotWidth)
        std::printf(
            "arrow %d: %d %d %d %d %d %d\n", slotWidth, rowmath::shaftLeft(-37, slotWidth, 18),
            rowmath::shaftTop(slotWidth - 100, slotWidth, 76),
            rowmath::anchorLeft(slotWidth - 100, 18, 56),
            rowmath::anchorLeft(slotWidth, slotWidth % 23, slotWidth % 57),
            rowmath::anchorTop(slotWidth * 3 - 400, slotWidth % 77), rowmath::apexLeft(slotWidth));

    std::printf("help place: %d %d %d\n", helpmath::designedLeft, helpmath::designedTop,
                helpmath::closeButtonTop);
    for (int width = -100; width <= 800; width += 3) {
        std::printf("help %d: %d %d", width, helpmath::closeButtonLeft(width, false, 17, 91),
                    helpmath::closeButtonLeft(width, true, 17, 91));
        for (const int area : {0, 300, 654, 1024})
            std::printf(" %d %d", helpmath::keptSize(width, area),
                        helpmath::keptStart(377 - width, width, 20, area));
        std::printf("\n");
    }

    // Before the first row every place shows the circle.
    std::printf("before the first row:");
    for (int place = 0; place < 6; ++place)
        std::printf(" %d", rowrules::shownKind(0));
    std::printf("\n");

    std::mt19937 generator;
    for (std::uint32_t chain = 0; chain < 200; ++chain) {
        rowrules::Row shown{};
        std::printf("rows %u:", chain);
        for (std::uint32_t step = 0; step < 50; ++step) {
            // Every tenth chain draws each row from the same tick.
            const std::uint32_t seed =
                chain % 10 == 0 ? chain : chain * 2654435761u + step * 40503u;
            generator.seed(seed);
            shown = rowgenerator::generate(generator, shown);
            std::printf(" ");
            for (const std::int32_t kind : shown)
                std::printf("%d", kind);
        }
        std::printf("\n");
    }
    return 0;
}

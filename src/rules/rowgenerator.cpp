// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowgenerator.h"

namespace rowgenerator {

namespace {

constexpr std::int32_t Empty = -1;

bool equalsNeighbour(const rowrules::Row &candidate, int position, std::int32_t kind)
{
    const bool left = position > 1 && candidate[position - 2] == kind;
    const bool right = position < 6 && candidate[position] == kind;
    return left || right;
}

class Unobserved final : public Observer
{
public:
    void positionDrawn(int, int) override {}
    void kindDrawing(int) override {}
    void comparing() override {}
    bool stopRequested() override { return false; }
};

} // namespace

int draw(std::mt19937 &generator, int bound)
{
    return static_cast<int>((std::uint64_t{generator()} * static_cast<std::uint64_t>(bound)) >> 32);
}

rowrules::Row generate(std::mt19937 &generator, const rowrules::Row &shown, Observer &observer)
{
    rowrules::Row candidate;
    do {
        candidate.fill(Empty);
        // One place for each kind first, so that all four kinds occur.
        for (std::int32_t kind = 1; kind <= 4; ++kind) {
            int position = 0;
            do {
                position = draw(generator, 6) + 1;
                observer.positionDrawn(position, kind);
            } while (candidate[position - 1] != Empty && !observer.stopRequested());
            candidate[position - 1] = kind;
        }
        // Then the places left over, each differing from its neighbours.
        for (int position = 1; position <= 6; ++position) {
            if (candidate[position - 1] != Empty)
                continue;
            std::int32_t kind = 0;
            do {
                observer.kindDrawing(position);
                kind = draw(generator, 4) + 1;
            } while (equalsNeighbour(candidate, position, kind));
            candidate[position - 1] = kind;
        }
        observer.comparing();
    } while (!rowrules::changesEnough(candidate, shown));
    return candidate;
}

rowrules::Row generate(std::mt19937 &generator, const rowrules::Row &shown)
{
    Unobserved unobserved;
    return generate(generator, shown, unobserved);
}

} // namespace rowgenerator

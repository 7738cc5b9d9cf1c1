// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rowrules.h"

#include <cstdint>
#include <random>

// How a new row of symbols is drawn at random. It knows no widget, so the
// desktop program and the web edition draw their rows with the same steps.
namespace rowgenerator {

// What a generation tells as it goes, one call for each draw and for each
// acceptance test. The desktop program traces every call and lets waiting
// events run in it; the web edition has nothing to do there.
class Observer
{
public:
    // A position drawn for a kind while every kind gets a place of its own.
    virtual void positionDrawn(int position, int kind) = 0;
    // A kind about to be drawn for a position left over.
    virtual void kindDrawing(int position) = 0;
    // A candidate about to be held against the row on show.
    virtual void comparing() = 0;
    // Whether each kind is to take the first position drawn for it, filled
    // or not.
    virtual bool stopRequested() = 0;

protected:
    ~Observer() = default;
};

// A uniformly distributed integer from 0 to bound - 1.
int draw(std::mt19937 &generator, int bound);

// Draws rows until one changes enough from the row on show, and returns it:
// all four kinds, each in a place of its own first, then the places left
// over, each differing from its neighbours. The row on show is read at each
// acceptance test, so a generation run inside this one, which stores a row of
// its own meanwhile, is taken into account.
rowrules::Row generate(std::mt19937 &generator, const rowrules::Row &shown, Observer &observer);
// The same for a face that neither traces a generation nor cuts it short.
rowrules::Row generate(std::mt19937 &generator, const rowrules::Row &shown);

} // namespace rowgenerator

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowmodel.h"

#include <utility>

namespace {

// Kinds run from 1 to 4, so a free place never equals a neighbour's kind.
constexpr std::int32_t Free = -1;

} // namespace

RowModel::RowModel(const Row &shown, std::deque<std::uint32_t> ticks)
    : shown(shown), ticks(std::move(ticks))
{
}

void RowModel::schedule(int pass, Event event) { events.emplace(pass, event); }

void RowModel::shuffle() { generate(0); }

int RowModel::draw(int bound)
{
    // The generator's 32-bit output scaled to the bound, rounded down.
    const std::uint64_t output = random();
    // The product needs 64 bits. With bound 6, an output of 2147483648 gives 3 and the largest
    // output gives 5, so the bound itself is never reached.
    return static_cast<int>(output * static_cast<std::uint64_t>(bound) / 4294967296u);
}

// Appends the line, then runs the events that wait in this event pass.
void RowModel::writeLine(const std::string &line, int depth)
{
    lines.push_back(line);
    // The count only grows, so each pass number comes up once and its events run once, in the
    // order they were scheduled.
    const auto [first, last] = events.equal_range(static_cast<int>(lines.size()));
    for (auto waiting = first; waiting != last; ++waiting) {
        switch (waiting->second) {
        case Event::TracePanelClick:
            stop = 1;
            break;
        case Event::Shuffle:
            // Runs to its end before the outer generation goes on, which then finds the generator
            // reseeded, stop cleared and another row on show.
            generate(depth + 1);
            break;
        case Event::SizeClick:
            // Moves the slots only; no part of a generation reads them.
            break;
        }
    }
}

void RowModel::generate(int depth)
{
    // Needs a tick left for every generation, nested ones included.
    random.seed(ticks.front());
    ticks.pop_front();
    stop = 0;
    const Row shownAtStart = shown;
    Row candidate;
    for (;;) {
        candidate.fill(Free);

        for (std::int32_t kind = 1; kind <= 4; ++kind) {
            for (;;) {
                const int place = draw(6) + 1;
                writeLine("repeat 1-4 ::" + std::to_string(place) + "::" + std::to_string(kind),
                          depth);
                // Once stop is 1 a taken place is overwritten, so an earlier kind can drop out of
                // the candidate.
                if (candidate[place - 1] == Free || stop == 1) {
                    candidate[place - 1] = kind;
                    break;
                }
            }
        }

        for (int place = 1; place <= 6; ++place) {
            if (candidate[place - 1] != Free)
                continue;
            const std::string line = place == 1   ? "repeat\" 1"
                                     : place == 6 ? "repeat\" 6"
                                                  : "repeat\" 2-5";
            for (;;) {
                // Written before the draw, so a generation nested here changes the number drawn
                // next.
                writeLine(line, depth);
                const std::int32_t kind = draw(4) + 1;
                const bool leftEqual = place > 1 && candidate[place - 2] == kind;
                // Places fill from the left, so the right neighbour may still be Free, which bars
                // no kind.
                const bool rightEqual = place < 6 && candidate[place] == kind;
                if (!leftEqual && !rightEqual) {
                    candidate[place - 1] = kind;
                    break;
                }
            }
        }

        // A generation nested in this pass replaces shown before the comparison reads it.
        writeLine("compareIndexes", depth);
        int equal = 0;
        for (int place = 0; place < 6; ++place)
            if (candidate[place] == shown[place])
                ++equal;
        // Against 1 2 3 4 1 2, the candidate 1 2 4 3 1 3 matches in three places and is drawn
        // again from the start.
        const bool accepted = equal < 3;
        tests.push_back({depth, candidate, shown, shownAtStart, accepted});
        if (accepted)
            break;
    }
    shown = candidate;
    stored.push_back(candidate);
}

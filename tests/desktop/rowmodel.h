// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

// A second, independent account of how a row is drawn, written from the steps
// of the generation alone and sharing no code with the program. Fed the same
// ticks and the same events at the same event passes, it must write the same
// trace lines and store the same rows as the program does.
class RowModel
{
public:
    using Row = std::array<std::int32_t, 6>;

    // What the event pass after a trace line can hand to the window.
    enum class Event
    {
        TracePanelClick,
        Shuffle,
        SizeClick,
    };

    // One acceptance test: the candidate, the row on show it was held
    // against, and the row that was on show when its generation began.
    struct Verdict
    {
        int depth = 0;
        Row candidate{};
        Row shown{};
        Row shownAtStart{};
        bool accepted = false;
    };

    // The model starts with this row on show; every generation takes the next
    // of the ticks as its seed.
    RowModel(const Row &shown, std::deque<std::uint32_t> ticks);

    // The event is handled in the event pass that follows trace line number
    // pass, counting every line from 1 on, nested generations' lines included.
    void schedule(int pass, Event event);

    // "Shuffle images": a whole generation.
    void shuffle();

    const std::vector<std::string> &trace() const { return lines; }
    // Every row a generation stored, in the order they were stored.
    const std::vector<Row> &storedRows() const { return stored; }
    const std::vector<Verdict> &verdicts() const { return tests; }
    const Row &shownRow() const { return shown; }

private:
    void generate(int depth);
    void writeLine(const std::string &line, int depth);
    int draw(int bound);

    Row shown;
    std::deque<std::uint32_t> ticks;
    std::multimap<int, Event> events;
    std::mt19937 random;
    int stop = 0;
    std::vector<std::string> lines;
    std::vector<Row> stored;
    std::vector<Verdict> tests;
};

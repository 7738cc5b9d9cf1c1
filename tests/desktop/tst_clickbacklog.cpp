// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "queuedinput.h"
#include "symbolloader.h"

#include <QTest>

#include <algorithm>
#include <memory>

using Row = std::array<std::int32_t, 6>;

// Clicks on "Shuffle images" that pile up faster than rows are drawn, as from
// a stuck mouse button or an impatient child: the clicks wait in the queue
// until the event loop runs, then every one is handled.
namespace {

// What the generations did, seen from the clock that seeds each one and from
// the end of each click.
struct Generations
{
    long started = 0;
    int running = 0;
    int deepest = 0;
    // Stack addresses: where the outermost generation asked for its seed, and
    // how far below it any generation did.
    quintptr outermostFrame = 0;
    quintptr stackUsed = 0;
    QList<Row> finished;
};

Generations seen;
std::uint32_t tick = 0;

std::uint32_t countingTick()
{
    ++seen.started;
    seen.deepest = std::max(seen.deepest, ++seen.running);
    const auto frame = reinterpret_cast<quintptr>(__builtin_frame_address(0));
    if (seen.running == 1)
        seen.outermostFrame = frame;
    else if (frame < seen.outermostFrame)
        seen.stackUsed = std::max(seen.stackUsed, seen.outermostFrame - frame);
    return tick++;
}

// Eight nested generations take some 30 KiB; without a limit every click of
// the backlog would nest and take about 4 KiB more.
constexpr quintptr StackBudget = 256 * 1024;

// All four kinds, no two equal neighbours, at most two places as before.
bool obeysTheRules(const Row &row, const Row &before)
{
    for (std::int32_t kind = 1; kind <= 4; ++kind)
        if (std::find(row.begin(), row.end(), kind) == row.end())
            return false;
    int same = 0;
    for (std::size_t k = 0; k < row.size(); ++k)
        same += row[k] == before[k];
    return std::adjacent_find(row.begin(), row.end()) == row.end() && same <= 2;
}

} // namespace

class TestClickBacklog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyQueuedClickShufflesOnceWithinABoundedStack_data();
    void everyQueuedClickShufflesOnceWithinABoundedStack();

private:
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

void TestClickBacklog::init()
{
    tick = 20260214;
    TickCount = countingTick;
    window = std::make_unique<TPikto>(pictures);
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    seen = Generations();
    // Connected after the window's own handler, so it runs once a click's
    // generation has stored its row and the row is on show.
    connect(window->ui.Button4, &QPushButton::clicked, this, [] {
        --seen.running;
        seen.finished << CurrentRow;
    });
}

void TestClickBacklog::cleanup() { window.reset(); }

void TestClickBacklog::everyQueuedClickShufflesOnceWithinABoundedStack_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("one click runs alone") << 1;
    QTest::newRow("200 clicks nest up to the limit, the rest wait") << 200;
    QTest::newRow("1,000 clicks all run") << 1000;
    QTest::newRow("5,000 clicks all run without exhausting the stack") << 5000;
}

void TestClickBacklog::everyQueuedClickShufflesOnceWithinABoundedStack()
{
    QFETCH(int, clicks);
    const Row before = CurrentRow;
    for (int click = 0; click < clicks; ++click)
        queuedinput::click(window->ui.Button4);
    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), clicks, 600000);

    QCOMPARE(seen.started, clicks);
    QCOMPARE(seen.running, 0);
    // Nested generations work as before up to the limit, and never beyond it.
    QCOMPARE(seen.deepest, std::min(clicks, MaxNestedGenerations));
    QVERIFY2(seen.stackUsed < StackBudget,
             qPrintable(QStringLiteral("%1 bytes of stack").arg(seen.stackUsed)));

    // Each generation accepts its row against the one stored before it.
    Row previous = before;
    for (qsizetype k = 0; k < seen.finished.size(); ++k) {
        QVERIFY2(obeysTheRules(seen.finished[k], previous),
                 qPrintable(QStringLiteral("row %1").arg(k + 1)));
        previous = seen.finished[k];
    }
    // Each generation, the first one's at start-up included, tested at least
    // one candidate, and the last one ended with its test.
    window->ui.MemoDebug1->show();
    const QStringList trace = window->ui.MemoDebug1->toPlainText().split(u'\n');
    QVERIFY(trace.count(QStringLiteral("compareIndexes")) > clicks);
    QCOMPARE(trace.last(), QStringLiteral("compareIndexes"));

    // The last one to finish decides the row on show.
    QCOMPARE(CurrentRow, seen.finished.last());
    const auto row = RowSlots();
    for (std::size_t k = 0; k < row.size(); ++k)
        QCOMPARE(row[k]->picture().cacheKey(), KindPicture(CurrentRow[k]).cacheKey());
}

QTEST_MAIN(TestClickBacklog)
#include "tst_clickbacklog.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "queuedinput.h"
#include "symbolloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

// Click to repainted row, in process: each click goes through the window's
// event dispatch, then the repaint that the click asked for is done at once.
namespace {

// Counts how often a widget paints, to confirm that every measured click
// repainted the row.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    long count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

double clickAndRepaint(TPikto &window, QWidget *button)
{
    QElapsedTimer clock;
    clock.start();
    // As a user's click: through the top-level window, at the button's centre.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&window, button->rect().center()));
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return clock.nsecsElapsed() / 1e6;
}

void printDurations(const char *what, std::vector<double> durations)
{
    std::sort(durations.begin(), durations.end());
    const auto at = [&](double fraction) {
        return durations[std::min(durations.size() - 1, std::size_t(fraction * durations.size()))];
    };
    std::printf("  %-30s median %.3f ms   99th percentile %.3f ms   (%zu clicks)\n", what, at(0.5),
                at(0.99), durations.size());
}

// Where each generation of a backlog asked for its seed: the first ones nest,
// each inside the one before, down to the deepest nesting allowed.
std::vector<quintptr> seedFrames;
std::uint32_t recordingTick()
{
    seedFrames.push_back(reinterpret_cast<quintptr>(__builtin_frame_address(0)));
    return std::uint32_t(seedFrames.size());
}

void printNestingStack(TPikto &window)
{
    const auto tick = TickCount;
    TickCount = recordingTick;
    constexpr int Clicks = 4 * MaxNestedGenerations;
    for (int click = 0; click < Clicks; ++click)
        queuedinput::click(window.ui.Button4);
    while (seedFrames.size() < std::size_t(Clicks))
        QCoreApplication::processEvents();
    TickCount = tick;
    const double deepest = double(seedFrames.front() - seedFrames[MaxNestedGenerations - 1]);
    std::printf("Stack of nested shuffles (%d queued clicks): %.0f bytes per level; the %d "
                "generations inside the first take %.1f KiB\n",
                Clicks, deepest / (MaxNestedGenerations - 1), MaxNestedGenerations - 1,
                deepest / 1024.0);
}

// Large blocks, such as a long trace, are mapped apart from the heap proper.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SymbolLoader pictures;
    TPikto window(pictures);
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(100);
    PaintCounter paints(window.ui.Image1);

    for (int warmUp = 0; warmUp < 100; ++warmUp)
        clickAndRepaint(window, window.ui.Button4);

    std::printf("Click to repainted row on the offscreen platform, %dx%d window:\n", window.width(),
                window.height());
    constexpr int Shuffles = 10000;
    std::vector<double> shuffles;
    const long paintsBefore = paints.count;
    const std::size_t heapBefore = heapInUse();
    for (int i = 0; i < Shuffles; ++i)
        shuffles.push_back(clickAndRepaint(window, window.ui.Button4));
    const std::size_t heapAfter = heapInUse();
    printDurations("Shuffle images", shuffles);
    std::printf("  %-30s %.2f paints of the first slot per shuffle\n", "",
                double(paints.count - paintsBefore) / Shuffles);

    std::vector<double> steps;
    for (int i = 0; i < 2000; ++i)
        steps.push_back(clickAndRepaint(window, i % 2 ? window.ui.Button3 : window.ui.Button2));
    printDurations("Decrease/Increase size", steps);

    std::printf("Heap growth of the trace: %.1f KiB per 1000 shuffles\n",
                double(heapAfter - heapBefore) / 1024.0 / (Shuffles / 1000.0));
    printNestingStack(window);
    return 0;
}

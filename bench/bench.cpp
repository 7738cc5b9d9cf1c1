// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processstatus.h"
#include "virtualdesktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

// Start-up time and peak memory of Pikto beside a minimal Qt window, both
// started on the same X server under the same window manager, the time the
// first "Help" takes, then the in-process figures of rowbench. Prints figures;
// never fails on speed, only when a program shows nothing at all.
namespace {

constexpr int Runs = 15;
// Far more than a loaded machine needs: a program that shows nothing by then
// is broken, and the benchmark says so instead of waiting for ever.
constexpr int TimeoutMs = 30000;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb PaleYellow = qRgb(255, 255, 191);

// Points low on the screen that a maximised window covers and that the symbol
// row leaves white; the root window behind them is black.
const QRect Probes(0, 1000, 1920, 1);
const std::array<int, 5> ProbeColumns{40, 500, 960, 1400, 1880};

// Where a program starts with the pointer: on the title bar that its
// maximised window gets, so that no pointer event reaches it.
const QPoint Parked(960, 1);
// The centre of "Help" in the main window's client area.
const QPoint HelpButton(573, 25);
// The top left of the help text, in the help window's client area: the first
// lines, dark on pale yellow, where the main window below shows white.
const QRect HelpText(8, 4, 300, 40);
// How long a hand holds the mouse button down in a click.
constexpr int ClickMs = 50;

struct Start
{
    double mappedMs = 0;
    double paintedMs = 0;
    double peakKib = 0;
};

struct HelpShowing
{
    double mappedMs = 0;
    double paintedMs = 0;
};

double millisecondsSince(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

// Polls until the condition holds; false if it does not within the timeout.
bool eventually(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(TimeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(500);
    }
    return true;
}

bool probesAre(const VirtualDesktop &desktop, QRgb colour)
{
    const QImage line = desktop.grab(Probes);
    return std::all_of(ProbeColumns.begin(), ProbeColumns.end(),
                       [&](int x) { return line.pixel(x, 0) == colour; });
}

// Mostly the text box's pale yellow, with the dark strokes of the text on it.
bool helpTextShows(const QImage &text)
{
    int paleYellow = 0;
    int dark = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            paleYellow += text.pixel(x, y) == PaleYellow;
            dark += qGray(text.pixel(x, y)) < 128;
        }
    return paleYellow > text.width() * text.height() / 2 && dark > 20;
}

[[noreturn]] void fail(const QString &program, const QString &what)
{
    throw std::runtime_error(qPrintable(QFileInfo(program).fileName() + u' ' + what));
}

// Starts the program and measures until its first paint, and its peak memory
// once it has settled; leaves it running. Returns its window in *window.
Start startProgram(VirtualDesktop &desktop, QProcess &process, const QString &program,
                   unsigned long *window)
{
    desktop.movePointer(Parked);
    QElapsedTimer clock;
    *window = desktop.launchAndWaitForClient(
        [&] {
            clock.start();
            process.start(program, {});
        },
        TimeoutMs);
    if (!*window) {
        // The process's state is known only once it has been asked for.
        if (!process.waitForStarted())
            fail(program, u"did not start: "_qs + process.errorString());
        if (process.waitForFinished(0))
            fail(program,
                 u"ended with status %1 before it mapped a window"_qs.arg(process.exitCode()));
        fail(program, u"mapped no window within %1 ms"_qs.arg(TimeoutMs));
    }
    Start start;
    start.mappedMs = millisecondsSince(clock);
    // Only now, so that reading the screen does not slow the mapping.
    if (!eventually([&] { return probesAre(desktop, White); }))
        fail(program, u"painted no white window within %1 ms"_qs.arg(TimeoutMs));
    start.paintedMs = millisecondsSince(clock);
    // What the program holds once it has settled after its first paint.
    QThread::msleep(300);
    start.peakKib = processStatusKib(process.processId(), "VmHWM");
    if (start.peakKib < 0)
        fail(program, u"has no readable peak memory"_qs);
    return start;
}

// Clicks "Help" in Pikto's window and measures from the button's release
// until the help window is mapped and until its text is painted.
HelpShowing showHelp(VirtualDesktop &desktop, const QString &program, unsigned long window)
{
    desktop.movePointer(desktop.clientGeometry(window).topLeft() + HelpButton);
    desktop.pressButton();
    QThread::msleep(ClickMs);
    QElapsedTimer clock;
    const unsigned long help = desktop.launchAndWaitForClient(
        [&] {
            clock.start();
            desktop.releaseButton();
        },
        TimeoutMs);
    if (!help)
        fail(program, u"mapped no help window within %1 ms of a click on Help"_qs.arg(TimeoutMs));
    HelpShowing showing;
    showing.mappedMs = millisecondsSince(clock);
    const QRect text = HelpText.translated(desktop.clientGeometry(help).topLeft());
    if (!eventually([&] { return helpTextShows(desktop.grab(text)); }))
        fail(program, u"painted no help text within %1 ms"_qs.arg(TimeoutMs));
    showing.paintedMs = millisecondsSince(clock);
    return showing;
}

void stopProgram(const VirtualDesktop &desktop, QProcess &process, const QString &program)
{
    process.terminate();
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (!eventually([&] { return probesAre(desktop, Black); }))
        fail(program, u"left the screen covered after it ended"_qs);
}

// One fresh start of the program; with helps, it clicks "Help" too and adds
// that showing's figures.
Start measureStart(VirtualDesktop &desktop, const QString &program,
                   std::vector<HelpShowing> *helps = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(desktop.environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    unsigned long window = 0;
    const Start start = startProgram(desktop, process, program, &window);
    if (helps)
        helps->push_back(showHelp(desktop, program, window));
    stopProgram(desktop, process, program);
    return start;
}

// The value that the share of the values does not exceed (nearest rank).
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::ceil(share * double(values.size())));
    return values[std::max<size_t>(rank, 1) - 1];
}

// One figure of every record.
template <typename Record>
std::vector<double> figuresOf(const std::vector<Record> &records, double Record::*figure)
{
    std::vector<double> values;
    for (const Record &record : records)
        values.push_back(record.*figure);
    return values;
}

void printComparison(const char *label, const std::vector<Start> &pikto,
                     const std::vector<Start> &minimal, double Start::*figure, const char *unit,
                     int decimals)
{
    const double piktoMedian = percentile(figuresOf(pikto, figure), 0.5);
    const double minimalMedian = percentile(figuresOf(minimal, figure), 0.5);
    std::printf("  %-24s  pikto %8.*f %-3s  minimal window %8.*f %-3s  ratio %.2f\n", label,
                decimals, piktoMedian, unit, decimals, minimalMedian, unit,
                piktoMedian / minimalMedian);
}

void printHelpFigure(const char *what, const std::vector<HelpShowing> &helps,
                     double HelpShowing::*figure)
{
    const std::vector<double> values = figuresOf(helps, figure);
    std::printf("First \"Help\" click to %s help window, median of %zu fresh starts: %.1f ms "
                "(90th percentile %.1f ms)\n",
                what, helps.size(), percentile(values, 0.5), percentile(values, 0.9));
}

void measureDesktop(VirtualDesktop &desktop)
{
    const QString pikto = QStringLiteral(PIKTO_EXECUTABLE);
    const QString minimal = QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);
    // One start of each first, so that both find their libraries, and the
    // help its fonts, in the cache.
    std::vector<HelpShowing> warmUp;
    measureStart(desktop, pikto, &warmUp);
    measureStart(desktop, minimal);

    std::vector<Start> piktoStarts, minimalStarts;
    std::vector<HelpShowing> helps;
    for (int run = 0; run < Runs; ++run) {
        piktoStarts.push_back(measureStart(desktop, pikto, &helps));
        minimalStarts.push_back(measureStart(desktop, minimal));
    }

    std::printf("Start-up on Xvfb with openbox, median of %d alternating runs:\n", Runs);
    printComparison("launch to mapped window", piktoStarts, minimalStarts, &Start::mappedMs, "ms",
                    1);
    printComparison("launch to first paint", piktoStarts, minimalStarts, &Start::paintedMs, "ms",
                    1);
    printComparison("peak memory (VmHWM)", piktoStarts, minimalStarts, &Start::peakKib, "KiB", 0);
    printHelpFigure("mapped", helps, &HelpShowing::mappedMs);
    printHelpFigure("painted", helps, &HelpShowing::paintedMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    VirtualDesktop desktop;
    QString error;
    if (!desktop.start(&error)) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(error));
        return 1;
    }
    try {
        measureDesktop(desktop);
    } catch (const std::runtime_error &failure) {
        std::fprintf(stderr, "no figures: %s\n", failure.what());
        return 1;
    }

    QProcess rows;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" SCREEN_CONFIG));
    rows.setProcessEnvironment(environment);
    rows.setProcessChannelMode(QProcess::ForwardedChannels);
    rows.start(QStringLiteral(ROW_BENCH_EXECUTABLE), {});
    rows.waitForFinished(-1);
    return rows.exitCode();
}

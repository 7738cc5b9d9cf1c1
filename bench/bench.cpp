// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processstatus.h"
#include "virtualdesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

// Start-up time and peak memory of Pikto beside a minimal Qt window, both
// started on the same X server under the same window manager, then the
// in-process figures of rowbench. Prints figures; never fails on speed.
namespace {

constexpr int Runs = 11;

// Points low on the screen that a maximised window covers and that the symbol
// row leaves white; the root window behind them is black.
const QRect Probes(0, 1000, 1920, 1);
const std::array<int, 5> ProbeColumns{40, 500, 960, 1400, 1880};

bool probesAre(const VirtualDesktop &desktop, QRgb colour)
{
    const QImage line = desktop.grab(Probes);
    return std::all_of(ProbeColumns.begin(), ProbeColumns.end(),
                       [&](int x) { return line.pixel(x, 0) == colour; });
}

struct Start
{
    double milliseconds = 0;
    long peakKib = 0;
};

// Starts the program and waits until its window shows white at the probes.
Start measureStart(const VirtualDesktop &desktop, const QString &program)
{
    QProcess process;
    process.setProcessEnvironment(desktop.environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    process.waitForStarted();
    while (!probesAre(desktop, qRgb(255, 255, 255)) && clock.elapsed() < 30000)
        QThread::usleep(500);
    Start start{clock.nsecsElapsed() / 1e6, 0};
    // What the program holds once it has settled after its first paint.
    QThread::msleep(300);
    start.peakKib = processStatusKib(process.processId(), "VmHWM");
    process.terminate();
    process.waitForFinished();
    while (!probesAre(desktop, qRgb(0, 0, 0)))
        QThread::msleep(5);
    return start;
}

template <typename Value> Value median(std::vector<Value> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    const QString pikto = QStringLiteral(PIKTO_EXECUTABLE);
    const QString minimal = QStringLiteral(MINIMAL_WINDOW_EXECUTABLE);
    // One start of each first, so that both find their libraries in the cache.
    measureStart(desktop, pikto);
    measureStart(desktop, minimal);
    std::vector<double> piktoTimes, minimalTimes;
    std::vector<long> piktoPeaks, minimalPeaks;
    for (int run = 0; run < Runs; ++run) {
        for (const auto &[program, times, peaks] :
             {std::tie(pikto, piktoTimes, piktoPeaks),
              std::tie(minimal, minimalTimes, minimalPeaks)}) {
            const Start start = measureStart(desktop, program);
            times.push_back(start.milliseconds);
            peaks.push_back(start.peakKib);
        }
    }

    std::printf("Start to first painted window, median of %d runs on Xvfb with openbox:\n", Runs);
    std::printf("  pikto %8.1f ms   minimal window %8.1f ms   ratio %.2f\n", median(piktoTimes),
                median(minimalTimes), median(piktoTimes) / median(minimalTimes));
    std::printf("Peak memory (VmHWM) after the first paint, median of %d runs:\n", Runs);
    std::printf("  pikto %8ld KiB  minimal window %8ld KiB  ratio %.2f\n", median(piktoPeaks),
                median(minimalPeaks), double(median(piktoPeaks)) / double(median(minimalPeaks)));
    std::fflush(stdout);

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

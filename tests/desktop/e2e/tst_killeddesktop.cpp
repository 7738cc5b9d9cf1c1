// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end test ended by a signal that runs none of its code, while its
// X server, its window manager and the program run: none of them, nor
// anything else it started, is left running.

#include "parentdeath.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>

namespace {

// Long enough for the desktop test to start its desktop and the program on a
// loaded machine.
constexpr int StartTimeoutMs = 60000;
// The kernel ends what is left at once; this is plenty on a loaded machine.
constexpr int EndTimeoutMs = 10000;

struct Process
{
    qint64 pid = 0;
    qint64 parent = 0;
    QString name;
    // Ticks after the system's start: a number given again to a new process
    // comes with another start.
    QByteArray started;
    char state = '?';
};

// The kernel's account of a process (/proc/<pid>/stat), if it still has one.
std::optional<Process> process(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The name stands in parentheses and may hold spaces and parentheses.
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    // From the state on: state, parent, ..., the start as the 20th.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20 || fields[0].isEmpty())
        return std::nullopt;
    return Process{pid, fields[1].toLongLong(),
                   QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)), fields[19],
                   fields[0].at(0)};
}

// The processes that the process started, and those that they started, as
// far down as they go.
QList<Process> descendants(qint64 root)
{
    QMultiHash<qint64, Process> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (isNumber)
            if (const std::optional<Process> found = process(pid))
                children.insert(found->parent, *found);
    }
    QList<Process> found;
    QList<qint64> parents{root};
    while (!parents.isEmpty())
        for (const Process &child : children.values(parents.takeFirst())) {
            found << child;
            parents << child.pid;
        }
    return found;
}

// Whether the process still runs: it has not ended, is not dead and waiting
// for its parent to take its status, and its number is not another's now.
bool running(const Process &wanted)
{
    const std::optional<Process> now = process(wanted.pid);
    return now && now->started == wanted.started && now->state != 'Z' && now->state != 'X';
}

QString describe(const QList<Process> &processes)
{
    QStringList names;
    for (const Process &each : processes)
        names << QStringLiteral("%1 (%2)").arg(each.name).arg(each.pid);
    return names.join(QStringLiteral(", "));
}

} // namespace

class TestKilledDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void leavesNothingRunning_data();
    void leavesNothingRunning();

private:
    QList<Process> leftOver() const;

    QList<Process> started;
};

QList<Process> TestKilledDesktop::leftOver() const
{
    QList<Process> left;
    for (const Process &each : started)
        if (running(each))
            left << each;
    return left;
}

// What a failed run left is ended here, so that it does not outlive the test.
void TestKilledDesktop::cleanup()
{
    for (const Process &each : leftOver())
        kill(pid_t(each.pid), SIGKILL);
    started.clear();
}

void TestKilledDesktop::leavesNothingRunning_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed with SIGKILL, as by CTest's timeout") << int(SIGKILL);
    QTest::newRow("crashed with SIGSEGV") << int(SIGSEGV);
}

void TestKilledDesktop::leavesNothingRunning()
{
    QFETCH(int, signal);
    QProcess desktopTest;
    killOnParentDeath(desktopTest);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The native program, and no debugger that a crash would start.
    environment.remove(QStringLiteral("PIKTO_PROGRAM"));
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    desktopTest.setProcessEnvironment(environment);
    desktopTest.setStandardOutputFile(QProcess::nullDevice());
    desktopTest.setStandardErrorFile(QProcess::nullDevice());
    desktopTest.start(QStringLiteral(PIKTO_DESKTOP_TEST), {});
    QVERIFY2(desktopTest.waitForStarted(StartTimeoutMs), qPrintable(desktopTest.errorString()));

    const auto runs = [&](const QString &name) {
        return std::any_of(started.cbegin(), started.cend(),
                           [&](const Process &each) { return each.name == name; });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        (started = descendants(desktopTest.processId()), runs(QStringLiteral("Xvfb")) &&
                                                             runs(QStringLiteral("openbox")) &&
                                                             runs(QStringLiteral("pikto"))),
        qPrintable(u"the desktop test runs only these: "_qs + describe(started)), StartTimeoutMs);

    qInfo("ending the desktop test while these run: %s", qPrintable(describe(started)));
    QCOMPARE(kill(pid_t(desktopTest.processId()), signal), 0);
    QVERIFY(desktopTest.waitForFinished(EndTimeoutMs));
    QCOMPARE(desktopTest.exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY2_WITH_TIMEOUT(leftOver().isEmpty(),
                              qPrintable(u"still running: "_qs + describe(leftOver())),
                              EndTimeoutMs);
}

QTEST_GUILESS_MAIN(TestKilledDesktop)
#include "tst_killeddesktop.moc"

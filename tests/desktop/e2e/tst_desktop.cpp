// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowplace.h"
#include "parentdeath.h"
#include "processstatus.h"
#include "rowmath.h"
#include "virtualdesktop.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <signal.h>

// The built program as its users meet it: started on an X server under a
// window manager, driven with the pointer and the keyboard, checked by the
// pixels on the screen.
namespace {

constexpr int ScreenWidth = 1920;
// The lower edge of the button band, where the row's vertical centring starts.
constexpr int ButtonBandBottom = 42;
// round(4 * 1920 / 55): the largest symbols, shown at start.
constexpr int LargestSize = 140;
const QRgb White = qRgb(255, 255, 255);
const QRgb Maroon = qRgb(128, 0, 0);

// Where the buttons are, in client coordinates (their centres).
const QPoint Shuffle(61, 25);
const QPoint Decrease(188, 25);
const QPoint Increase(325, 25);
const QPoint Exit(453, 25);
const QPoint HelpButton(573, 25);

bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

// Polls until the condition holds, for a time that a slow machine never needs.
bool eventually(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(30000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The six slot rectangles of a row of symbols of the given size.
std::array<QRect, 6> slotRects(QSize client, int size)
{
    const int left = rowmath::rowLeft(client.width(), size);
    const int top = rowmath::rowTop(client.height(), ButtonBandBottom, size);
    std::array<QRect, 6> places;
    for (int k = 0; k < 6; ++k)
        places[k] = QRect(left + 2 * k * size, top, size, size);
    return places;
}

QRect boundsOf(const QImage &image, const QRect &area, bool (*wanted)(QRgb))
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && wanted(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Empty when the client area shows a row of symbols of the given size at its
// place: ink centred in every slot, white around and between them.
QString rowProblem(const QImage &client, int size)
{
    const auto places = slotRects(client.size(), size);
    for (int k = 0; k < 6; ++k) {
        const QRect ink = boundsOf(client, places[k], isDark);
        const QPoint offset = ink.center() - places[k].center();
        if (ink.width() < size / 2 || ink.height() < size / 2 || offset.manhattanLength() > 4)
            return QStringLiteral("slot %1 at %2,%3 holds no symbol of size %4 centred in it")
                .arg(k + 1)
                .arg(places[k].x())
                .arg(places[k].y())
                .arg(size);
    }
    const QRect around =
        QRect(places[0].topLeft(), places[5].bottomRight()).adjusted(-20, -20, 20, 20);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const bool inSlot = std::any_of(places.begin(), places.end(),
                                            [&](const QRect &slot) { return slot.contains(x, y); });
            if (!inSlot && client.rect().contains(x, y) && client.pixel(x, y) != White)
                return QStringLiteral("pixel %1,%2 beside the places is not white").arg(x).arg(y);
        }
    return {};
}

std::array<QImage, 6> slotImages(const QImage &client, int size)
{
    std::array<QImage, 6> images;
    const auto places = slotRects(client.size(), size);
    for (int k = 0; k < 6; ++k)
        images[k] = client.copy(places[k]);
    return images;
}

// Empty when the row holds four kinds and no two equal ones side by side:
// equal symbols are equal pixels.
QString kindsProblem(const std::array<QImage, 6> &row)
{
    QList<QImage> kinds;
    for (int k = 0; k < 6; ++k) {
        if (!kinds.contains(row[k]))
            kinds << row[k];
        if (k > 0 && row[k] == row[k - 1])
            return QStringLiteral("equal neighbours at %1").arg(k);
    }
    return kinds.size() == 4 ? QString() : QStringLiteral("%1 kinds").arg(kinds.size());
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsMaximisedAndWhiteWithTheRowInPlace();
    void shuffleChangesAtLeastFourSymbols();
    void aBacklogOfClicksAllRunAndExitStillEndsTheProgram();
    void sizeButtonsShrinkAndGrowTheSymbols_data();
    void sizeButtonsShrinkAndGrowTheSymbols();
    void arrowPointsAtTheSymbolAboveThePointer_data();
    void arrowPointsAtTheSymbolAboveThePointer();
    void helpIsModalAndOnlyItsButtonClosesIt();
    void programEndsWithStatusZero_data();
    void programEndsWithStatusZero();
    void toolkitOptionsChangeNothing_data();
    void toolkitOptionsChangeNothing();

private:
    void startPikto(const QStringList &arguments);
    void stopPikto();
    // The screen in the rectangle once it stops changing.
    QImage settledGrab(const QRect &area) const;
    // The main window's client area once it stops changing.
    QImage settledClient() const { return settledGrab(client); }
    // Clicks "Help" and returns the help window's client area once its text shows.
    QRect openHelp() const;
    bool helpTextShows(const QRect &helpClient) const;
    void closeHelp(const QRect &helpClient) const;
    // The buttons, and the right side of the help window with its scroll bar
    // and "Close help".
    QList<QImage> buttonsAndHelpSide() const;
    void click(QPoint clientPosition) const;
    void moveTo(QPoint clientPosition) const;
    // Waits until the row shows symbols of the size; returns what is wrong if
    // it never does.
    QString waitForRow(int size) const;
    // The rectangle that the maroon pixels below the row fill.
    QRect shownArrow() const;
    // Waits until the maroon pixels below the row fill the rectangle; returns
    // the rectangle they fill in the end.
    QRect waitForArrow(const QRect &expected) const;
    // Brings the pointer into the window as a hand does, in small moves about
    // the position, until the arrow fills the rectangle; returns the rectangle
    // it fills in the end. Qt on Windows takes the first motion into a window
    // as the entry alone, and Windows merges motions waiting in the queue
    // into one.
    QRect enterUntilArrow(QPoint clientPosition, const QRect &expected) const;

    std::unique_ptr<VirtualDesktop> desktop;
    std::unique_ptr<QProcess> pikto;
    unsigned long window = 0;
    QRect client;
};

void TestDesktop::initTestCase()
{
    desktop = std::make_unique<VirtualDesktop>();
    QString error;
    QVERIFY2(desktop->start(&error), qPrintable(u"no X server for the desktop tests: "_qs + error));
}

void TestDesktop::init() { startPikto({}); }

void TestDesktop::cleanup() { stopPikto(); }

void TestDesktop::startPikto(const QStringList &arguments)
{
    // Park the pointer on the title bar that the maximised window will have,
    // so that no pointer event reaches the program until a test sends one.
    desktop->xdotool(
        {QStringLiteral("mousemove"), QString::number(ScreenWidth / 2), QStringLiteral("1")});
    pikto = std::make_unique<QProcess>();
    pikto->setProcessEnvironment(desktop->environment());
    pikto->setProcessChannelMode(QProcess::ForwardedChannels);
    killOnParentDeath(*pikto);
    // The native program, unless PIKTO_PROGRAM names another command that
    // starts it, such as the Windows build under Wine.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("PIKTO_PROGRAM"));
    if (command.isEmpty())
        command = {QStringLiteral(PIKTO_EXECUTABLE)};
    command += arguments;
    QElapsedTimer launch;
    launch.start();
    pikto->start(command.takeFirst(), command);
    QVERIFY2(pikto->waitForStarted(), qPrintable(pikto->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT((window = desktop->findWindow(QStringLiteral("Pikto"))) != 0, 30000);
    // How long a user waits, worth seeing where the program runs emulated.
    qInfo("the main window shows %.1f s after launch", launch.elapsed() / 1000.0);
    // The window manager maximises the window after it is mapped.
    QTRY_COMPARE_WITH_TIMEOUT(desktop->clientGeometry(window).width(), ScreenWidth, 30000);
    client = desktop->clientGeometry(window);
    QVERIFY2(client.y() > 1, "the pointer is not on the title bar");
    QCOMPARE(waitForRow(LargestSize), QString());
}

void TestDesktop::stopPikto()
{
    if (pikto->state() != QProcess::NotRunning) {
        // Closed as its users close it, so that Wine ends it as Windows would:
        // under emulation, a program killed while Wine still tidies up after
        // its windows can take one of Wine's own processes down with it. Killed
        // only when it does not end.
        const unsigned long shown = desktop->findWindow(QStringLiteral("Pikto"));
        if (shown != 0)
            desktop->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                              QString::number(shown), QStringLiteral("key"),
                              QStringLiteral("alt+F4")});
        if (shown == 0 || !pikto->waitForFinished(30000)) {
            pikto->kill();
            pikto->waitForFinished();
        }
    }
    pikto.reset();
    QTRY_COMPARE_WITH_TIMEOUT(desktop->findWindow(QStringLiteral("Pikto")), 0ul, 30000);
}

QImage TestDesktop::settledGrab(const QRect &area) const
{
    QImage previous = desktop->grab(area);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTest::qWait(20);
        QImage current = desktop->grab(area);
        if (current == previous)
            return current;
        previous = current;
    }
    return previous;
}

void TestDesktop::click(QPoint clientPosition) const
{
    const QPoint at = client.topLeft() + clientPosition;
    desktop->xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                      QStringLiteral("click"), QStringLiteral("1")});
}

void TestDesktop::moveTo(QPoint clientPosition) const
{
    const QPoint at = client.topLeft() + clientPosition;
    desktop->xdotool(
        {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

QString TestDesktop::waitForRow(int size) const
{
    QString problem;
    eventually([&] { return (problem = rowProblem(settledClient(), size)).isEmpty(); });
    return problem;
}

QRect TestDesktop::shownArrow() const
{
    const auto row = slotRects(client.size(), LargestSize);
    const QRect below(row[0].left() - 40, row[0].bottom() + 1, 11 * LargestSize + 80, 300);
    return boundsOf(settledClient(), below, [](QRgb pixel) { return pixel == Maroon; });
}

QRect TestDesktop::waitForArrow(const QRect &expected) const
{
    QRect maroon;
    eventually([&] { return (maroon = shownArrow()) == expected; });
    return maroon;
}

QRect TestDesktop::enterUntilArrow(QPoint clientPosition, const QRect &expected) const
{
    QRect maroon;
    int nudge = 0;
    eventually([&] {
        moveTo(clientPosition + QPoint(nudge ^= 1, 0));
        return (maroon = shownArrow()) == expected;
    });
    return maroon;
}

// No pointer event has reached the program yet: the arrow and the trace
// panel are hidden all the same.
void TestDesktop::startsMaximisedAndWhiteWithTheRowInPlace()
{
    const QStringList states = desktop->windowStates(window);
    QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                 states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")),
             qPrintable(states.join(u' ')));
    QCOMPARE(client.x(), 0);

    const QImage shown = settledClient();
    QCOMPARE(rowProblem(shown, LargestSize), QString());
    // Below the buttons everything but the symbols is white.
    const auto places = slotRects(shown.size(), LargestSize);
    const QRect row(places[0].topLeft(), places[5].bottomRight());
    int nonWhite = 0;
    for (int y = ButtonBandBottom + 1; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            nonWhite += !row.contains(x, y) && shown.pixel(x, y) != White;
    QCOMPARE(nonWhite, 0);
}

void TestDesktop::shuffleChangesAtLeastFourSymbols()
{
    auto before = slotImages(settledClient(), LargestSize);
    for (int shuffle = 0; shuffle < 5; ++shuffle) {
        click(Shuffle);
        std::array<QImage, 6> after;
        int changed = 0;
        QVERIFY(eventually([&] {
            after = slotImages(settledClient(), LargestSize);
            changed = 0;
            for (int k = 0; k < 6; ++k)
                changed += after[k] != before[k];
            return changed > 0;
        }));
        QVERIFY2(changed >= 4, qPrintable(u"%1 symbols changed"_qs.arg(changed)));
        QCOMPARE(kindsProblem(after), QString());
        before = after;
    }
}

// A stuck mouse button or an impatient child: 30,000 clicks on "Shuffle
// images" pile up while the program is stopped and cannot take them. Each runs
// as a whole shuffle, the stack stays small, and "Exit" still ends the program.
void TestDesktop::aBacklogOfClicksAllRunAndExitStillEndsTheProgram()
{
    const qint64 pid = desktop->windowProcess(window);
    QVERIFY2(pid > 0, "the main window names no process");
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    const QPoint shuffle = client.topLeft() + Shuffle;
    for (int batch = 0; batch < 3; ++batch)
        desktop->xdotool({QStringLiteral("mousemove"), QString::number(shuffle.x()),
                          QString::number(shuffle.y()), QStringLiteral("click"),
                          QStringLiteral("--repeat"), QStringLiteral("10000"),
                          QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("1")});
    // Clicks are handled in their order: once the symbols shrink, every
    // shuffle before has run.
    click(Decrease);
    QCOMPARE(::kill(pid, SIGCONT), 0);

    // One look a second, which leaves the processor to the program: under
    // emulation the backlog takes many minutes.
    long stack = 0;
    const QDeadlineTimer deadline(1800000);
    do {
        QTest::qWait(1000);
        stack = std::max(stack, processStatusKib(pid, "VmStk"));
    } while (!rowProblem(desktop->grab(client), 112).isEmpty() &&
             pikto->state() == QProcess::Running && !deadline.hasExpired());
    QVERIFY2(pikto->state() == QProcess::Running, "the program ended during the backlog");
    QCOMPARE(rowProblem(settledClient(), 112), QString());
    QCOMPARE(kindsProblem(slotImages(settledClient(), 112)), QString());
    // Far below the 1 MiB that Windows gives a program's stack; without a
    // limit on nesting the backlog took 8 MiB and crashed.
    QVERIFY2(stack > 0 && stack < 1024, qPrintable(u"%1 KiB of stack"_qs.arg(stack)));

    click(Exit);
    QVERIFY(pikto->waitForFinished(60000));
    QCOMPARE(pikto->exitStatus(), QProcess::NormalExit);
    QCOMPARE(pikto->exitCode(), 0);
}

void TestDesktop::sizeButtonsShrinkAndGrowTheSymbols_data()
{
    QTest::addColumn<QList<QPoint>>("buttons");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("Decrease size shrinks the symbols to four fifths")
        << QList<QPoint>{Decrease, Decrease} << QList<int>{112, 90};
    QTest::newRow("Decrease size stops at a fifth of the largest size")
        << QList<QPoint>(9, Decrease) << QList<int>{112, 90, 72, 58, 46, 37, 30, 28, 28};
    QTest::newRow("Increase size grows the symbols by a quarter")
        << QList<QPoint>{Decrease, Decrease, Increase} << QList<int>{112, 90, 112};
    QTest::newRow("Increase size stops at the largest size")
        << QList<QPoint>{Decrease, Increase, Increase} << QList<int>{112, 140, 140};
}

void TestDesktop::sizeButtonsShrinkAndGrowTheSymbols()
{
    QFETCH(QList<QPoint>, buttons);
    QFETCH(QList<int>, sizes);
    for (qsizetype step = 0; step < buttons.size(); ++step) {
        click(buttons[step]);
        QCOMPARE(waitForRow(sizes[step]), QString());
    }
}

void TestDesktop::arrowPointsAtTheSymbolAboveThePointer_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("pointedAt");
    // The offset is from the slot's top-left corner; pointedAt 0 means no arrow.
    QTest::newRow("on the third symbol the arrow points at it") << 3 << QPoint(70, 70) << 3;
    QTest::newRow("far below the sixth symbol the arrow points at it") << 6 << QPoint(70, 400) << 6;
    QTest::newRow("just below the first symbol the arrow points at it") << 1 << QPoint(2, 141) << 1;
    QTest::newRow("above the row the arrow vanishes") << 2 << QPoint(70, -10) << 0;
    QTest::newRow("below a gap of the row the arrow vanishes") << 4 << QPoint(210, 200) << 0;
}

void TestDesktop::arrowPointsAtTheSymbolAboveThePointer()
{
    QFETCH(int, slot);
    QFETCH(QPoint, offset);
    QFETCH(int, pointedAt);
    const auto places = slotRects(client.size(), LargestSize);

    // First the arrow stands under the fifth symbol, so that vanishing shows.
    QCOMPARE(
        enterUntilArrow(places[4].center() + QPoint(0, 300), arrowplace::arrowUnder(places[4])),
        arrowplace::arrowUnder(places[4]));

    moveTo(places[slot - 1].topLeft() + offset);
    const QRect expected = pointedAt == 0 ? QRect() : arrowplace::arrowUnder(places[pointedAt - 1]);
    QCOMPARE(waitForArrow(expected), expected);
    if (pointedAt != 0) {
        // The shaft is a solid block under the head.
        const QImage shown = settledClient();
        const QRect shaft(arrowplace::shaftUnder(places[pointedAt - 1]), arrowplace::ShaftSize);
        int holes = 0;
        for (int y = shaft.top(); y <= shaft.bottom(); ++y)
            for (int x = shaft.left(); x <= shaft.right(); ++x)
                holes += shown.pixel(x, y) != Maroon;
        QCOMPARE(holes, 0);
    }
}

QRect TestDesktop::openHelp() const
{
    click(HelpButton);
    unsigned long help = 0;
    QRect helpClient;
    const bool shown = eventually([&] {
        help = desktop->findWindow(QStringLiteral("Help for Pikto"));
        return help != 0 && !(helpClient = desktop->clientGeometry(help)).isEmpty();
    });
    return shown && eventually([&] { return helpTextShows(helpClient); }) ? helpClient : QRect();
}

// The text shows in black on pale yellow.
bool TestDesktop::helpTextShows(const QRect &helpClient) const
{
    const QImage text = desktop->grab(helpClient.adjusted(4, 40, -24, -4));
    int yellow = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            yellow += text.pixel(x, y) == qRgb(255, 255, 191);
    return yellow > text.width() * text.height() / 2;
}

void TestDesktop::closeHelp(const QRect &helpClient) const
{
    // "Close help" stands at the top right of the text.
    const QPoint closeHelp = helpClient.topLeft() + QPoint(helpClient.width() - 93 + 44, 2 + 12);
    desktop->xdotool({QStringLiteral("mousemove"), QString::number(closeHelp.x()),
                      QString::number(closeHelp.y()), QStringLiteral("click"),
                      QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(desktop->findWindow(QStringLiteral("Help for Pikto")), 0ul, 30000);
}

void TestDesktop::helpIsModalAndOnlyItsButtonClosesIt()
{
    const auto rowBefore = slotImages(settledClient(), LargestSize);
    const QRect helpClient = openHelp();
    QVERIFY(!helpClient.isEmpty());
    const unsigned long help = desktop->findWindow(QStringLiteral("Help for Pikto"));

    // The main window takes no clicks while help is open, stays below it,
    // and its close control is refused.
    click(Shuffle);
    click(Decrease);
    desktop->close(window);
    settledClient();
    QVERIFY(helpTextShows(helpClient));

    // Escape does not close help. A double click after it selects a word in
    // the text; once the selection shows, the Escape before it has been handled.
    desktop->xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    const QPoint word = helpClient.topLeft() + QPoint(20, 12);
    desktop->xdotool({QStringLiteral("mousemove"), QString::number(word.x()),
                      QString::number(word.y()), QStringLiteral("click"),
                      QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
    const auto selectionShows = [&] {
        const QImage text =
            desktop->grab(helpClient.adjusted(0, 0, -100, -helpClient.height() + 30));
        int selected = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                selected += qBlue(text.pixel(x, y)) > 120 && qRed(text.pixel(x, y)) < 100;
        return selected > 20;
    };
    QVERIFY(eventually(selectionShows));
    QCOMPARE(desktop->findWindow(QStringLiteral("Help for Pikto")), help);
    QCOMPARE(pikto->state(), QProcess::Running);

    closeHelp(helpClient);
    QCOMPARE(waitForRow(LargestSize), QString());
    QVERIFY(slotImages(settledClient(), LargestSize) == rowBefore);

    // The main window takes clicks again.
    click(Decrease);
    QCOMPARE(waitForRow(112), QString());
}

void TestDesktop::programEndsWithStatusZero_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit ends the program") << true;
    QTest::newRow("closing the main window ends the program") << false;
}

void TestDesktop::programEndsWithStatusZero()
{
    QFETCH(bool, byExitButton);
    if (byExitButton) {
        click(Exit);
    } else {
        // The window manager's close key asks the window to close, as its
        // frame's close button does.
        desktop->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                          QString::number(window), QStringLiteral("key"),
                          QStringLiteral("alt+F4")});
    }
    QVERIFY(pikto->waitForFinished(30000));
    QCOMPARE(pikto->exitStatus(), QProcess::NormalExit);
    QCOMPARE(pikto->exitCode(), 0);
}

QList<QImage> TestDesktop::buttonsAndHelpSide() const
{
    const QImage buttons = settledClient().copy(0, 0, 640, ButtonBandBottom);
    const QRect helpClient = openHelp();
    if (helpClient.isEmpty())
        return {};
    // The text cursor blinks at the start of the text, on the left.
    const QImage side = settledGrab(helpClient.adjusted(helpClient.width() - 120, 0, 0, 0));
    closeHelp(helpClient);
    return {buttons, side};
}

void TestDesktop::toolkitOptionsChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-reverse mirrors nothing") << QStringList{QStringLiteral("-reverse")};
    QTest::newRow("-style changes no look")
        << QStringList{QStringLiteral("-style"), QStringLiteral("windows")};
}

// The program takes no arguments: Qt's own options do not reach it either.
void TestDesktop::toolkitOptionsChangeNothing()
{
    QFETCH(QStringList, arguments);
    const QList<QImage> plain = buttonsAndHelpSide();
    QCOMPARE(plain.size(), 2);
    stopPikto();
    startPikto(arguments);
    if (QTest::currentTestFailed())
        return;
    const QList<QImage> withOptions = buttonsAndHelpSide();
    QCOMPARE(withOptions.size(), 2);
    QCOMPARE(withOptions[0], plain[0]);
    QCOMPARE(withOptions[1], plain[1]);
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"

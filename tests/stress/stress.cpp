// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "arrowplace.h"
#include "help1.h"
#include "rowmath.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>

// Random user input through the real event dispatch, with the program's rules
// checked after every event. The seed fixes the input and the program's own
// random rows, so a failing run can be repeated.
namespace {

// Where the pointer is, in screen coordinates, as the windows last saw it.
class PointerTracker : public QObject
{
public:
    PointerTracker() { qApp->installEventFilter(this); }
    QPointF position() const { return at; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched->isWindowType() &&
            (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
             type == QEvent::MouseButtonRelease))
            at = static_cast<QMouseEvent *>(event)->globalPosition();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointF at;
};

class StressRun
{
public:
    StressRun(TPikto &window, std::uint32_t seed) : window(window), random(seed) {}

    // Runs the events, then ends with "Exit" clicked inside a generation.
    void run(long events);
    long failureCount() const { return failures; }
    void report() const;

private:
    enum class Kind
    {
        PointerMove,
        ClickAnywhere,
        Shuffle,
        SizeSteps,
        ShuffleInsideShuffle,
        SizeStepInsideShuffle,
        PointerMoveInsideShuffle,
        Help,
        HelpInsideShuffle,
        Resize,
        MinimiseAndRestore,
        Maximise,
    };

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    Kind nextKind();
    void perform(Kind kind);
    // Clicks a control with another action waiting in a zero timer, so that
    // the action runs inside the click's handler, during its row generation.
    // Returns false if the control is cut off, so nothing was clicked.
    bool clickWithNested(QWidget *control, const std::function<void()> &nested);
    void openAndCloseHelp();
    void randomPointerMove();
    void randomResize();
    void settle();

    void check();
    void checkNewRow(const char *where);
    void fail(const std::string &what);

    TPikto &window;
    std::mt19937 random;
    long event = 0;
    long failures = 0;
    bool nestedRan = false;
    std::array<std::int32_t, 6> shownRow{};
    QRect shaftBefore;
    int minimumSize = MinSymbolSize;
    int maximumSize = MaxSymbolSize;
    std::map<Kind, long> counts;
    PointerTracker pointerTracker;
};

std::string rowText(const std::array<std::int32_t, 6> &row)
{
    std::string text;
    for (const std::int32_t kind : row)
        text += std::to_string(kind);
    return text;
}

QPushButton *shuffleButton() { return Pikto->ui.Button4; }

// A user clicks only what the window shows: a small window cuts its buttons off.
bool isShown(const QWidget *control)
{
    const QWidget *window = control->window();
    return window->rect().contains(control->mapTo(window, control->rect().center()));
}

bool clickIfShown(QWidget *control)
{
    if (!isShown(control))
        return false;
    windowdriver::click(control);
    return true;
}

void StressRun::run(long events)
{
    shownRow = CurrentRow;
    for (event = 0; event < events && failures < 10; ++event) {
        const Kind kind = nextKind();
        ++counts[kind];
        shaftBefore =
            Pikto->ui.Shape2->isVisibleTo(&window) ? Pikto->ui.Shape2->geometry() : QRect();
        perform(kind);
        settle();
        // A click anywhere can hit "Shuffle images" too.
        if (CurrentRow != shownRow)
            checkNewRow("an event");
        check();
    }
    window.showMaximized();
    settle();
    if (!clickWithNested(shuffleButton(), [] { windowdriver::click(Pikto->ui.Button5); }))
        fail("the maximised window does not show \"Shuffle images\"");
    checkNewRow("a shuffle with Exit inside");
}

StressRun::Kind StressRun::nextKind()
{
    // Weights: mostly pointer moves and clicks, as a user makes them.
    static const std::array<std::pair<Kind, int>, 12> weights{{
        {Kind::PointerMove, 40},
        {Kind::ClickAnywhere, 8},
        {Kind::Shuffle, 15},
        {Kind::SizeSteps, 10},
        {Kind::ShuffleInsideShuffle, 5},
        {Kind::SizeStepInsideShuffle, 4},
        {Kind::PointerMoveInsideShuffle, 4},
        {Kind::Help, 3},
        {Kind::HelpInsideShuffle, 3},
        {Kind::Resize, 4},
        {Kind::MinimiseAndRestore, 2},
        {Kind::Maximise, 2},
    }};
    int total = 0;
    for (const auto &[kind, weight] : weights)
        total += weight;
    int pick = uniform(0, total - 1);
    for (const auto &[kind, weight] : weights) {
        if (pick < weight)
            return kind;
        pick -= weight;
    }
    return Kind::PointerMove;
}

void StressRun::perform(Kind kind)
{
    const auto sizeButton = [this] {
        return uniform(0, 1) ? Pikto->ui.Button2 : Pikto->ui.Button3;
    };
    switch (kind) {
    case Kind::PointerMove:
        randomPointerMove();
        break;
    case Kind::ClickAnywhere: {
        // "Help" and "Exit" have events of their own; a click here would wait
        // for help to close, or end the run.
        const QPoint at(uniform(0, window.width() - 1), uniform(0, window.height() - 1));
        const QWidget *target = window.childAt(at);
        if (target != Pikto->ui.Button1 && target != Pikto->ui.Button5)
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
    case Kind::Shuffle:
        if (clickIfShown(shuffleButton()))
            checkNewRow("a shuffle");
        break;
    case Kind::SizeSteps: {
        // Runs long enough to reach a bound and press on past it.
        QPushButton *button = sizeButton();
        for (int steps = uniform(1, 12); steps > 0; --steps)
            clickIfShown(button);
        break;
    }
    case Kind::ShuffleInsideShuffle:
        if (clickWithNested(shuffleButton(), [this] {
                if (clickIfShown(shuffleButton()))
                    checkNewRow("a shuffle inside a shuffle");
            }))
            checkNewRow("a shuffle around another");
        break;
    case Kind::SizeStepInsideShuffle: {
        QPushButton *button = sizeButton();
        if (clickWithNested(shuffleButton(), [button] { clickIfShown(button); }))
            checkNewRow("a shuffle around a size step");
        break;
    }
    case Kind::PointerMoveInsideShuffle:
        if (clickWithNested(shuffleButton(), [this] { randomPointerMove(); }))
            checkNewRow("a shuffle around a pointer move");
        break;
    case Kind::Help:
        openAndCloseHelp();
        break;
    case Kind::HelpInsideShuffle:
        if (clickWithNested(shuffleButton(), [this] { openAndCloseHelp(); }))
            checkNewRow("a shuffle around help");
        break;
    case Kind::Resize:
        // A user drags the frame of a window that is not maximised.
        window.showNormal();
        settle();
        randomResize();
        break;
    case Kind::MinimiseAndRestore:
        window.showMinimized();
        settle();
        if (uniform(0, 1))
            window.showNormal();
        else
            window.showMaximized();
        break;
    case Kind::Maximise:
        window.showMaximized();
        break;
    }
}

bool StressRun::clickWithNested(QWidget *control, const std::function<void()> &nested)
{
    if (!isShown(control))
        return false;
    nestedRan = false;
    QTimer::singleShot(0, &window, [this, nested] {
        nestedRan = true;
        nested();
    });
    windowdriver::click(control);
    if (!nestedRan)
        fail("the nested action did not run inside the click");
    return true;
}

// Help is modal: it is closed from a zero timer that runs inside its own event
// loop, after checking that neither Escape nor a click on the main window ends
// or passes it.
void StressRun::openAndCloseHelp()
{
    if (!isShown(Pikto->ui.Button1))
        return;
    bool ranInside = false;
    const bool byButton = uniform(0, 1);
    QTimer::singleShot(0, Help, [this, &ranInside, byButton] {
        ranInside = QApplication::activeModalWidget() == Help;
        const auto row = CurrentRow;
        windowdriver::click(shuffleButton());
        QTest::keyClick(Help->windowHandle(), Qt::Key_Escape);
        if (CurrentRow != row || !Help->isVisible())
            fail("the main window took a click, or Escape closed help");
        if (byButton)
            windowdriver::click(Help->ui.Button1);
        else
            Help->windowHandle()->close();
    });
    windowdriver::click(Pikto->ui.Button1);
    if (!ranInside || Help->isVisible())
        fail("help did not open modally and close again");
}

void StressRun::randomPointerMove()
{
    QPoint at;
    if (uniform(0, 1)) {
        at = {uniform(0, window.width() - 1), uniform(0, window.height() - 1)};
    } else {
        // Around the row: on and between the symbols, just above and below them.
        const QRect row = Pikto->ui.Image1->geometry() | Pikto->ui.Image6->geometry();
        at = {uniform(row.left() - 5, row.right() + 5),
              uniform(row.top() - 5, row.bottom() + 3 * SymbolSize)};
    }
    // The window sees the pointer only over itself.
    at.setX(std::clamp(at.x(), 0, window.width() - 1));
    at.setY(std::clamp(at.y(), 0, window.height() - 1));
    windowdriver::moveTo(&window, at);
}

void StressRun::randomResize()
{
    QSize size;
    switch (uniform(0, 2)) {
    case 0:
        size = {uniform(1, 60), uniform(1, 60)};
        break;
    case 1:
        size = {uniform(200, 1920), uniform(100, 1080)};
        break;
    default:
        size = {uniform(1921, 4000), uniform(1081, 3000)};
        break;
    }
    window.resize(size);
}

void StressRun::settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void StressRun::check()
{
    if (MinSymbolSize != minimumSize || MaxSymbolSize != maximumSize || MinSymbolSize < 0 ||
        SymbolSize < MinSymbolSize || SymbolSize > MaxSymbolSize)
        fail("symbol size " + std::to_string(SymbolSize) + " is out of its bounds");

    const Ui::TPikto &ui = Pikto->ui;
    const auto places = RowSlots();
    if (window.isVisible() && !window.isMinimized()) {
        const int bandBottom = ui.Button1->y() + ui.Button1->height();
        const int left = rowmath::rowLeft(window.width(), SymbolSize);
        const int top = rowmath::rowTop(window.height(), bandBottom, SymbolSize);
        for (int k = 0; k < 6; ++k)
            if (places[k]->geometry() !=
                QRect(left + 2 * k * SymbolSize, top, SymbolSize, SymbolSize))
                fail("slot " + std::to_string(k + 1) + " is not at its place in a window of " +
                     std::to_string(window.width()) + "x" + std::to_string(window.height()));
    }

    const bool head = ui.Shape1->isVisibleTo(&window);
    const bool shaft = ui.Shape2->isVisibleTo(&window);
    if (head != shaft)
        fail("only half of the arrow is shown");
    if (!shaft)
        return;
    if (ui.Shape1->pos() != arrowplace::headOn(ui.Shape2->pos()))
        fail("the arrow's head is not on its shaft");
    // A shown arrow stays where it was, or stands under the slot as it is now
    // whose column holds the pointer, on or below the row's top edge.
    if (ui.Shape2->geometry() == shaftBefore)
        return;
    const QPoint pointer = window.mapFromGlobal(pointerTracker.position()).toPoint();
    for (const QWidget *slot : places) {
        if (ui.Shape2->pos() != arrowplace::shaftUnder(slot->geometry()))
            continue;
        if (pointer.x() < slot->x() || pointer.x() > slot->x() + slot->width() ||
            pointer.y() < slot->y())
            fail("the arrow stands under a slot whose column does not hold the pointer at " +
                 std::to_string(pointer.x()) + "," + std::to_string(pointer.y()));
        return;
    }
    fail("the arrow stands under no slot");
}

// Every row that a generation stores holds all four kinds, no equal
// neighbours, and at most two places as the row before it.
void StressRun::checkNewRow(const char *where)
{
    int same = 0;
    std::array<bool, 5> kinds{};
    for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t kind = CurrentRow[k];
        if (kind < 1 || kind > 4 || (k > 0 && kind == CurrentRow[k - 1]))
            fail(std::string("an invalid row after ") + where);
        else
            kinds[std::size_t(kind)] = true;
        same += kind == shownRow[k];
    }
    if (!(kinds[1] && kinds[2] && kinds[3] && kinds[4]))
        fail(std::string("a row without all four kinds after ") + where);
    if (same > 2)
        fail(std::string("fewer than four places changed after ") + where + ": " +
             rowText(shownRow) + " to " + rowText(CurrentRow));
    shownRow = CurrentRow;
}

void StressRun::fail(const std::string &what)
{
    ++failures;
    std::fprintf(stderr, "event %ld: %s\n", event, what.c_str());
}

void StressRun::report() const
{
    static const std::map<Kind, const char *> names{
        {Kind::PointerMove, "pointer moves"},
        {Kind::ClickAnywhere, "clicks anywhere"},
        {Kind::Shuffle, "shuffles"},
        {Kind::SizeSteps, "runs of size steps"},
        {Kind::ShuffleInsideShuffle, "shuffles inside shuffles"},
        {Kind::SizeStepInsideShuffle, "size steps inside shuffles"},
        {Kind::PointerMoveInsideShuffle, "pointer moves inside shuffles"},
        {Kind::Help, "help opened and closed"},
        {Kind::HelpInsideShuffle, "help inside shuffles"},
        {Kind::Resize, "resizes"},
        {Kind::MinimiseAndRestore, "minimise and restore"},
        {Kind::Maximise, "maximise"},
    };
    for (const auto &[kind, count] : counts)
        std::printf("  %-30s %ld\n", names.at(kind), count);
}

std::uint32_t Tick = 0;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Random input through the real event dispatch, rules checked after every event."));
    parser.addHelpOption();
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("How many events to send."),
                                          QStringLiteral("count"), QStringLiteral("3000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the input and of the rows."),
                                        QStringLiteral("seed"), QStringLiteral("1"));
    parser.addOptions({eventsOption, seedOption});
    parser.process(app);
    const long events = parser.value(eventsOption).toLong();
    const std::uint32_t seed = parser.value(seedOption).toUInt();

    // The rows repeat with the seed: each generation takes the next tick.
    Tick = seed;
    TickCount = [] { return Tick++; };

    TPikto pikto;
    THelp help;
    pikto.showMaximized();
    if (!QTest::qWaitForWindowExposed(&pikto))
        return 2;

    StressRun stress(pikto, seed);
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &pikto, [&stress, events] { stress.run(events); });
    const int status = QApplication::exec();

    std::printf("%ld events, seed %u, %.1f s, exit status %d, %ld failures\n", events, seed,
                clock.elapsed() / 1000.0, status, stress.failureCount());
    stress.report();
    return stress.failureCount() == 0 && status == 0 ? 0 : 1;
}

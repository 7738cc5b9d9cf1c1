// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "arrowplace.h"
#include "help1.h"
#include "queuedinput.h"
#include "rowmath.h"
#include "symbolloader.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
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
// checked after every event. Input arrives at any event pass of a row
// generation, nests several generations deep and piles up in backlogs, as it
// does from a real window system. The seed fixes the input and the program's
// own random rows, so a failing run can be repeated.
namespace {

// The generations, counted from the clock that seeds each one and from the end
// of each click on "Shuffle images".
struct Generations
{
    long started = 0;
    long finished = 0;
    int running = 0;
    int deepest = 0;
};

Generations seen;
std::uint32_t Tick = 0;

// The rows repeat with the seed: each generation takes the next tick.
std::uint32_t countingTick()
{
    ++seen.started;
    seen.deepest = std::max(seen.deepest, ++seen.running);
    return Tick++;
}

// Runs actions at later event passes. Each pass delivers a posted event once,
// and a countdown posts itself again until its passes are done, so an action
// runs at any pass of a generation, not only at its first one.
class PassCountdowns : public QObject
{
public:
    void after(int passes, std::function<void()> action)
    {
        ++waiting;
        QCoreApplication::postEvent(this, new Countdown(passes, std::move(action)));
    }
    int pending() const { return waiting; }

protected:
    void customEvent(QEvent *event) override
    {
        auto *countdown = static_cast<Countdown *>(event);
        if (countdown->passes > 1) {
            QCoreApplication::postEvent(
                this, new Countdown(countdown->passes - 1, std::move(countdown->action)));
            return;
        }
        --waiting;
        countdown->action();
    }

private:
    struct Countdown : QEvent
    {
        Countdown(int passes, std::function<void()> action)
            : QEvent(QEvent::User), passes(passes), action(std::move(action))
        {
        }
        int passes;
        std::function<void()> action;
    };

    int waiting = 0;
};

// What the run sends at one event.
enum class Kind
{
    PointerMove,
    ClickAnywhere,
    Shuffle,
    SizeSteps,
    InputInsideShuffle,
    Backlog,
    KeysOnMainWindow,
    Help,
    Resize,
    MinimiseAndRestore,
    Maximise,
};

const std::map<Kind, const char *> &kindNames()
{
    static const std::map<Kind, const char *> names{
        {Kind::PointerMove, "pointer moves"},
        {Kind::ClickAnywhere, "clicks anywhere"},
        {Kind::Shuffle, "shuffles"},
        {Kind::SizeSteps, "runs of size steps"},
        {Kind::InputInsideShuffle, "shuffles with input inside"},
        {Kind::Backlog, "backlogs of clicks"},
        {Kind::KeysOnMainWindow, "keys on the main window"},
        {Kind::Help, "help opened and closed"},
        {Kind::Resize, "resizes"},
        {Kind::MinimiseAndRestore, "minimise and restore"},
        {Kind::Maximise, "maximise"},
    };
    return names;
}

class StressRun : public QObject
{
public:
    StressRun(TPikto &window, std::uint32_t seed);

    // Runs the events, then ends the program: "Exit" or the close button,
    // inside a generation or not.
    void run(long events);
    long failureCount() const { return failures; }
    void report() const;

protected:
    // Whoever opened help, it is used and closed from inside its own loop.
    // Where the arrow may stand is noted at every pointer event.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    Kind nextKind();
    void perform(Kind kind);
    QPoint randomPoint();
    void pointerMove();
    void randomResize();
    // Queues input at a random later event pass; with more levels, a shuffle
    // too, whose generation gets input of its own in turn.
    void nestInput(int levels);
    void queueRandomInput();
    void backlog();
    void keysOnMainWindow();
    void useAndCloseHelp();
    void end();
    void settle();

    void check();
    void checkArrowAt(QPoint at);
    void checkNewRow();
    void fail(const std::string &what);

    TPikto &window;
    std::mt19937 random;
    PassCountdowns countdowns;
    long event = 0;
    long failures = 0;
    Kind current = Kind::PointerMove;
    std::array<std::int32_t, 6> shownRow{};
    // Where the shaft stood before the event, and where it may stand after:
    // under a slot as the slots stood at a pointer event.
    QPoint shaftBefore;
    QList<QPoint> shaftPlaces;
    bool windowSawMove = false;
    int minimumSize = MinSymbolSize;
    int maximumSize = MaxSymbolSize;

    std::map<Kind, long> counts;
    long nestedInputs = 0;
    long nestedInsideGeneration = 0;
    long backlogs = 0;
    long backlogClicks = 0;
    int largestBacklog = 0;
    long keys = 0;
    long helpShown = 0;
    const char *ending = "";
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

StressRun::StressRun(TPikto &window, std::uint32_t seed) : window(window), random(seed)
{
    seen = Generations();
    // After the window's own handler: the click's generation has stored its
    // row and the row is on show.
    connect(shuffleButton(), &QPushButton::clicked, this, [this] {
        --seen.running;
        ++seen.finished;
        checkNewRow();
    });
    qApp->installEventFilter(this);
}

void StressRun::run(long events)
{
    shownRow = CurrentRow;
    for (event = 0; event < events && failures < 10; ++event) {
        current = nextKind();
        ++counts[current];
        shaftBefore = Pikto->ui.Shape2->pos();
        shaftPlaces.clear();
        perform(current);
        settle();
        check();
    }
    end();
}

Kind StressRun::nextKind()
{
    // Weights: mostly pointer moves and clicks, as a user makes them.
    static const std::array<std::pair<Kind, int>, 11> weights{{
        {Kind::PointerMove, 40},
        {Kind::ClickAnywhere, 8},
        {Kind::Shuffle, 12},
        {Kind::SizeSteps, 10},
        {Kind::InputInsideShuffle, 14},
        {Kind::Backlog, 3},
        {Kind::KeysOnMainWindow, 6},
        {Kind::Help, 3},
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
    switch (kind) {
    case Kind::PointerMove:
        pointerMove();
        break;
    case Kind::ClickAnywhere: {
        // "Help" and "Exit" have events of their own; a click here would end
        // the run.
        const QPoint at = randomPoint();
        const QWidget *target = window.childAt(at);
        if (target != Pikto->ui.Button1 && target != Pikto->ui.Button5)
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
    case Kind::Shuffle:
        clickIfShown(shuffleButton());
        break;
    case Kind::SizeSteps: {
        // Runs long enough to reach a bound and press on past it.
        QPushButton *button = uniform(0, 1) ? Pikto->ui.Button2 : Pikto->ui.Button3;
        for (int steps = uniform(1, 12); steps > 0; --steps)
            clickIfShown(button);
        break;
    }
    case Kind::InputInsideShuffle:
        if (isShown(shuffleButton())) {
            nestInput(uniform(1, 2 * MaxNestedGenerations));
            windowdriver::click(shuffleButton());
        }
        break;
    case Kind::Backlog:
        backlog();
        break;
    case Kind::KeysOnMainWindow:
        keysOnMainWindow();
        break;
    case Kind::Help:
        clickIfShown(Pikto->ui.Button1);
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

QPoint StressRun::randomPoint()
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
    return {std::clamp(at.x(), 0, window.width() - 1), std::clamp(at.y(), 0, window.height() - 1)};
}

void StressRun::pointerMove()
{
    const QPoint at = randomPoint();
    windowSawMove = false;
    windowdriver::moveTo(&window, at);
    // Qt sends no move to where the pointer already is, and QTest takes the
    // point 0, 0 for the window's centre.
    if (windowSawMove && !at.isNull())
        checkArrowAt(at);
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

void StressRun::nestInput(int levels)
{
    countdowns.after(uniform(1, 40), [this, levels] {
        ++nestedInputs;
        nestedInsideGeneration += seen.running > 0;
        queueRandomInput();
        if (levels > 1 && isShown(shuffleButton())) {
            queuedinput::click(shuffleButton());
            nestInput(levels - 1);
        }
    });
}

void StressRun::queueRandomInput()
{
    const int pick = uniform(0, 10);
    QPushButton *target = nullptr;
    if (pick < 3)
        target = shuffleButton();
    else if (pick < 5)
        target = uniform(0, 1) ? Pikto->ui.Button2 : Pikto->ui.Button3;
    else if (pick < 6)
        target = Pikto->ui.Button1;
    if (target) {
        if (isShown(target))
            queuedinput::click(target);
        return;
    }
    const QPoint at = randomPoint();
    const QWidget *under = window.childAt(at);
    if (pick < 9)
        queuedinput::moveTo(&window, at);
    else if (pick < 10)
        queuedinput::key(&window, Qt::Key_Tab);
    else if (under != Pikto->ui.Button1 && under != Pikto->ui.Button5)
        queuedinput::clickAt(&window, at);
}

// Clicks pile up faster than rows are drawn: mostly a few, now and then
// hundreds. Every click on "Shuffle images" in the backlog runs one generation.
void StressRun::backlog()
{
    if (!isShown(shuffleButton()))
        return;
    const int clicks = uniform(0, 39) == 0 ? uniform(100, 1000) : uniform(2, 40);
    const long finishedBefore = seen.finished;
    long shuffles = 0;
    for (int k = 0; k < clicks; ++k) {
        const int pick = uniform(0, 9);
        if (pick < 7) {
            queuedinput::click(shuffleButton());
            ++shuffles;
        } else if (pick < 9) {
            QPushButton *button = uniform(0, 1) ? Pikto->ui.Button2 : Pikto->ui.Button3;
            if (isShown(button))
                queuedinput::click(button);
        } else {
            queuedinput::moveTo(&window, randomPoint());
        }
    }
    settle();
    ++backlogs;
    backlogClicks += clicks;
    largestBacklog = std::max(largestBacklog, clicks);
    if (seen.finished - finishedBefore != shuffles)
        fail(std::to_string(shuffles) + " shuffles in a backlog ran " +
             std::to_string(seen.finished - finishedBefore) + " generations");
}

// Tab goes through the buttons, Space presses the one with the focus; Enter
// and Escape do nothing on the main window. Space never presses "Exit", which
// would end the run, and a sequence ends when it opens help.
void StressRun::keysOnMainWindow()
{
    const Ui::TPikto &ui = Pikto->ui;
    const std::array<QPushButton *, 5> tabOrder{ui.Button1, ui.Button2, ui.Button3, ui.Button4,
                                                ui.Button5};
    std::size_t focus = std::size_t(uniform(0, 3));
    tabOrder[focus]->setFocus(Qt::TabFocusReason);
    static const std::array<Qt::Key, 6> choices{Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Space,
                                                Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    const long finishedBefore = seen.finished;
    long shuffles = 0;
    for (int count = uniform(1, 10); count > 0; --count) {
        Qt::Key key = choices[std::size_t(uniform(0, 5))];
        if (key == Qt::Key_Space && tabOrder[focus] == ui.Button5)
            key = Qt::Key_Tab;
        queuedinput::key(&window, key);
        ++keys;
        if (key == Qt::Key_Tab)
            focus = (focus + 1) % tabOrder.size();
        if (key == Qt::Key_Space && tabOrder[focus] == ui.Button4)
            ++shuffles;
        if (key == Qt::Key_Space && tabOrder[focus] == ui.Button1)
            break;
    }
    settle();
    if (window.focusWidget() != tabOrder[focus])
        fail("Tab did not take the focus through the buttons in their order");
    if (seen.finished - finishedBefore != shuffles)
        fail(std::to_string(shuffles) + " presses of Space on \"Shuffle images\" ran " +
             std::to_string(seen.finished - finishedBefore) + " generations");
}

bool StressRun::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Help && event->type() == QEvent::Show)
        QTimer::singleShot(0, Help, [this] { useAndCloseHelp(); });
    const auto row = RowSlots();
    windowSawMove = windowSawMove || (event->type() == QEvent::MouseMove && watched == &window);
    if ((event->type() == QEvent::MouseMove && watched == &window) ||
        (event->type() == QEvent::Enter && std::find(row.begin(), row.end(), watched) != row.end()))
        for (const QWidget *slot : row)
            shaftPlaces << arrowplace::shaftUnder(slot->geometry());
    return false;
}

// Inside help's own loop: the main window takes neither a click nor a close
// request; Escape, Enter and Return leave help open, Tab goes between the text
// and "Close help"; then help is closed by keys, its button or a close request.
void StressRun::useAndCloseHelp()
{
    ++helpShown;
    if (QApplication::activeModalWidget() != Help)
        fail("help is not modal");
    const auto row = CurrentRow;
    const int size = SymbolSize;
    clickIfShown(shuffleButton());
    clickIfShown(uniform(0, 1) ? Pikto->ui.Button2 : Pikto->ui.Button3);
    if (uniform(0, 1)) {
        queuedinput::close(&window);
        QCoreApplication::processEvents();
    }
    if (CurrentRow != row || SymbolSize != size || !window.isVisible())
        fail("the main window took input while help was open");

    const Ui::THelp &ui = Help->ui;
    static const std::array<Qt::Key, 5> choices{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter,
                                                Qt::Key_Tab, Qt::Key_Space};
    for (int count = uniform(0, 6); count > 0; --count) {
        const QWidget *focus = Help->focusWidget();
        const Qt::Key key = choices[std::size_t(uniform(0, focus == ui.MemoHelp1 ? 4 : 3))];
        QTest::keyClick(Help->windowHandle(), key);
        ++keys;
        const QWidget *expected = key != Qt::Key_Tab    ? focus
                                  : focus == ui.Button1 ? static_cast<const QWidget *>(ui.MemoHelp1)
                                                        : ui.Button1;
        if (!Help->isVisible() || Help->focusWidget() != expected) {
            fail("a key closed help, or Tab did not go between the text and the button");
            return;
        }
    }
    switch (uniform(0, 3)) {
    case 0:
        if (Help->focusWidget() != ui.Button1)
            QTest::keyClick(Help->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(Help->windowHandle(), Qt::Key_Space);
        keys += 2;
        break;
    case 1:
        windowdriver::click(ui.Button1);
        break;
    case 2:
        Help->windowHandle()->close();
        break;
    default:
        queuedinput::close(Help);
        QCoreApplication::processEvents();
        break;
    }
    if (Help->isVisible())
        fail("help did not close");
}

void StressRun::end()
{
    window.showMaximized();
    settle();
    const auto inside = [this](const char *what, std::function<void()> input) {
        ending = what;
        countdowns.after(uniform(1, 6), [this, input] {
            if (seen.running == 0)
                fail("the last input came after the generation");
            input();
        });
        windowdriver::click(shuffleButton());
    };
    switch (uniform(0, 2)) {
    case 0:
        inside("\"Exit\" inside a generation", [] { queuedinput::click(Pikto->ui.Button5); });
        break;
    case 1:
        inside("the close button inside a generation", [this] { queuedinput::close(&window); });
        break;
    default:
        ending = "the close button";
        queuedinput::close(&window);
        break;
    }
    settle();
    if (seen.running != 0 || seen.started != seen.finished)
        fail("a generation did not finish");
}

// Lets everything run that waits or counts down: queued input, the
// generations it starts, and the input that they get in turn.
void StressRun::settle()
{
    for (int quiet = 0; quiet < 3;) {
        QCoreApplication::processEvents();
        quiet = countdowns.pending() > 0 || queuedinput::waiting() ? 0 : quiet + 1;
    }
}

void StressRun::check()
{
    if (MinSymbolSize != minimumSize || MaxSymbolSize != maximumSize || MinSymbolSize < 0 ||
        SymbolSize < MinSymbolSize || SymbolSize > MaxSymbolSize)
        fail("symbol size " + std::to_string(SymbolSize) + " is out of its bounds");
    if (seen.running != 0 || seen.deepest > MaxNestedGenerations)
        fail(std::to_string(seen.deepest) + " generations ran one inside another");
    if (!window.isVisible() || Help->isVisible())
        fail("the main window closed, or help stayed open");

    const Ui::TPikto &ui = Pikto->ui;
    const auto places = RowSlots();
    if (!window.isMinimized()) {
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
    // A shown arrow stays where it was, or stands under a slot as the slots
    // stood when a pointer event reached the window or a slot.
    if (ui.Shape2->pos() != shaftBefore && !shaftPlaces.contains(ui.Shape2->pos()))
        fail("the arrow stands under no slot");
}

// On the window's own background the pointer puts the arrow under the slot
// whose column holds it, from one pixel below the row's top edge down; in no
// column, or higher up, it hides the arrow.
void StressRun::checkArrowAt(QPoint at)
{
    if (window.childAt(at))
        return;
    const Ui::TPikto &ui = Pikto->ui;
    const QWidget *column = nullptr;
    if (at.y() > ui.Image1->y())
        for (const QWidget *slot : RowSlots())
            if (slot->x() <= at.x() && at.x() <= slot->x() + slot->width()) {
                column = slot;
                break;
            }
    const bool shown = ui.Shape2->isVisibleTo(&window);
    if (!column && shown)
        fail("the arrow is shown with the pointer in no column");
    if (column && (!shown || ui.Shape2->pos() != arrowplace::shaftUnder(column->geometry())))
        fail("the arrow is not under the slot whose column holds the pointer");
}

// Every row that a generation stores holds all four kinds, no equal
// neighbours, and at most two places as the row stored before it.
void StressRun::checkNewRow()
{
    const std::string where = std::string(" after ") + kindNames().at(current);
    int same = 0;
    std::array<bool, 5> kinds{};
    for (std::size_t k = 0; k < 6; ++k) {
        const std::int32_t kind = CurrentRow[k];
        if (kind < 1 || kind > 4 || (k > 0 && kind == CurrentRow[k - 1]))
            fail("an invalid row" + where);
        else
            kinds[std::size_t(kind)] = true;
        same += kind == shownRow[k];
    }
    if (!(kinds[1] && kinds[2] && kinds[3] && kinds[4]))
        fail("a row without all four kinds" + where);
    if (same > 2)
        fail("fewer than four places changed" + where + ": " + rowText(shownRow) + " to " +
             rowText(CurrentRow));
    shownRow = CurrentRow;
}

void StressRun::fail(const std::string &what)
{
    ++failures;
    std::fprintf(stderr, "event %ld: %s\n", event, what.c_str());
}

void StressRun::report() const
{
    for (const auto &[kind, count] : counts)
        std::printf("  %-30s %ld\n", kindNames().at(kind), count);
    std::printf("  generations %ld, at most %d one inside another (limit %d)\n", seen.started,
                seen.deepest, MaxNestedGenerations);
    std::printf("  input at a later event pass: %ld, of it inside a generation %ld\n", nestedInputs,
                nestedInsideGeneration);
    std::printf("  backlogs %ld of %ld clicks, the largest %d clicks\n", backlogs, backlogClicks,
                largestBacklog);
    std::printf("  keys %ld, help shown %ld times, ended by %s\n", keys, helpShown, ending);
}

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

    Tick = seed;
    TickCount = countingTick;

    SymbolLoader pictures;
    TPikto pikto(pictures);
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

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "rowmodel.h"
#include "symbolloader.h"
#include "windowdriver.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>

using Row = std::array<std::int32_t, 6>;
using Event = RowModel::Event;

// Checks how rows of symbols are generated, by driving the real window and reading the global
// CurrentRow and the lines of the trace panel. Tests replace the TickCount function, so the random
// draws repeat from run to run. A generation handles events after its trace lines, and a zero
// timer set beforehand therefore lands a click in the middle of it. The last test replays chosen
// ticks and one such event in RowModel and requires the program to match it line by line and row
// by row.
Q_DECLARE_METATYPE(Event)

namespace {

// The row drawn at start-up takes this tick in the program, through init, and in the model,
// through modelRun. Both must use the same value or the traces differ from their first lines on.
constexpr std::uint32_t StartTick = 20260101;
std::uint32_t tick = 0;
std::uint32_t fixedTick() { return tick; }
std::uint32_t nextTick() { return tick++; }

// The ticks that the coming generations take, one each.
std::deque<std::uint32_t> ticksToCome;
// Taking from an empty deque is undefined, so a generation too many gets 0 instead, and its draws
// then show in the trace. A generation too few leaves a tick behind, which the model test checks
// for.
std::uint32_t tickToCome()
{
    if (ticksToCome.empty())
        return 0;
    const std::uint32_t next = ticksToCome.front();
    ticksToCome.pop_front();
    return next;
}

QString rowText(const Row &row)
{
    QString text;
    for (const std::int32_t kind : row)
        text += QString::number(kind);
    return text;
}

// Counts the places that did not change, so a result of 2 or less means that at least four of the
// six changed: 121342 and 123412 agree in places 1, 2 and 6 and give 3, too many.
int samePlaces(const Row &a, const Row &b)
{
    int same = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i] ? 1 : 0;
    return same;
}

bool hasEqualNeighbours(const Row &row)
{
    return std::adjacent_find(row.begin(), row.end()) != row.end();
}

bool hasAllKinds(const Row &row)
{
    for (int kind = 1; kind <= 4; ++kind) {
        if (std::find(row.begin(), row.end(), kind) == row.end())
            return false;
    }
    return true;
}

// The trace panel's lines; showing the panel hands it every line kept so far.
QStringList traceLines()
{
    Pikto->ui.MemoDebug1->show();
    return Pikto->ui.MemoDebug1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The lines of one generation's attempts, each ending with "compareIndexes".
QList<QStringList> attempts(const QStringList &lines)
{
    // The list starts with one empty entry so that last() is valid, and a "compareIndexes" opens
    // the next entry. After the final marker one entry is left over, empty or holding an
    // unfinished attempt, and is dropped; no lines at all give no attempts.
    QList<QStringList> result{{}};
    for (const QString &line : lines) {
        result.last() << line;
        if (line == QLatin1String("compareIndexes"))
            result << QStringList();
    }
    result.removeLast();
    return result;
}

// Captures the place first and the kind second: "repeat 1-4 ::5::2" is a draw of place 5 for kind
// 2. The lines of phase 2 have a quote after "repeat" and do not match.
const QRegularExpression positionDraw(QStringLiteral("^repeat 1-4 ::([1-6])::([1-4])$"));

// The first attempt of a shuffle with this tick draws three times on a taken
// place in phase 1 and draws again in phase 2. A shuffle with the next tick,
// nested in its acceptance test, makes it reject that attempt.
constexpr std::uint32_t CaseTick = 20260148;

// The model's account of a case: the first row at start-up, then the shuffles,
// with the event in the pass after line number pass of the shuffles' trace.
RowModel modelRun(const QList<quint32> &ticks, int shuffles, int pass, Event event)
{
    std::deque<std::uint32_t> seeds{StartTick};
    seeds.insert(seeds.end(), ticks.begin(), ticks.end());
    // The zeros of Row{} are no kind, so the first row has no place in common with what came
    // before it.
    RowModel model(Row{}, seeds);
    model.shuffle();
    // Passes are counted from the first line of the shuffles, while schedule counts from the start
    // of the trace, so the lines of the start-up row are added. Pass 0 schedules nothing.
    if (pass > 0)
        model.schedule(static_cast<int>(model.trace().size()) + pass, event);
    for (int shuffle = 0; shuffle < shuffles; ++shuffle)
        model.shuffle();
    return model;
}

} // namespace

class TestRowGeneration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyRowHasAllKindsNoEqualNeighboursAndFourChanges();
    void firstRowIsAcceptedAtTheFirstAttempt();
    void traceRecordsEveryDrawOfAnAttempt();
    void kindDrawsAreTracedByTheirPlace_data();
    void kindDrawsAreTracedByTheirPlace();
    void generationsFromOneTickDrawAlikeAndStillChangeTheRow();
    void clickOnTheTracePanelLetsKindsTakeTheFirstPlaceDrawn();
    void shuffleInsideAGenerationLeavesTheOuterRowOnShow();
    void exitInsideAGenerationLetsItFinish();
    void generationFollowsTheModel_data();
    void generationFollowsTheModel();

private:
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

void TestRowGeneration::init()
{
    // The tick and its function must be set before the window is built, since start-up already
    // draws a row. Setting TickCount here also undoes what an earlier test put in its place.
    tick = StartTick;
    TickCount = nextTick;
    window = std::make_unique<TPikto>(pictures);
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestRowGeneration::cleanup() { window.reset(); }

void TestRowGeneration::everyRowHasAllKindsNoEqualNeighboursAndFourChanges()
{
    for (int shuffle = 0; shuffle < 5000; ++shuffle) {
        const Row before = CurrentRow;
        NewRow();
        QVERIFY2(hasAllKinds(CurrentRow), qPrintable(QString::number(shuffle)));
        QVERIFY2(!hasEqualNeighbours(CurrentRow), qPrintable(QString::number(shuffle)));
        // The message is the shuffle's index n. Start-up took StartTick, so the failing shuffle
        // drew from tick StartTick + 1 + n.
        QVERIFY2(samePlaces(before, CurrentRow) <= 2, qPrintable(QString::number(shuffle)));
    }
}

void TestRowGeneration::firstRowIsAcceptedAtTheFirstAttempt()
{
    const QStringList lines = traceLines();
    QCOMPARE(lines.count(QStringLiteral("compareIndexes")), 1);
    QCOMPARE(lines.last(), QStringLiteral("compareIndexes"));
    QVERIFY(hasAllKinds(CurrentRow));
}

void TestRowGeneration::traceRecordsEveryDrawOfAnAttempt()
{
    for (int shuffle = 0; shuffle < 200; ++shuffle)
        windowdriver::click(window->ui.Button4);
    const QList<QStringList> all = attempts(traceLines());
    QVERIFY(all.size() > 200);
    for (const QStringList &attempt : all) {
        // Phase one draws positions for the kinds 1 to 4 in turn, one line a
        // draw; the last draw for each kind lands on a free position.
        QList<int> kinds;
        QList<int> places;
        qsizetype line = 0;
        for (; line < attempt.size(); ++line) {
            const auto match = positionDraw.match(attempt[line]);
            if (!match.hasMatch())
                break;
            const int kind = match.captured(2).toInt();
            // A new kind opens an entry, and a further draw for the same kind overwrites its
            // place, so the last draw counts. Draws of 3 for kind 1, then 3 and 5 for kind 2,
            // leave the places 3 and 5.
            if (kinds.isEmpty() || kinds.last() != kind) {
                kinds << kind;
                places << 0;
            }
            places.last() = match.captured(1).toInt();
        }
        QCOMPARE(kinds, QList<int>({1, 2, 3, 4}));
        std::sort(places.begin(), places.end());
        QVERIFY(std::adjacent_find(places.begin(), places.end()) == places.end());
        // Phase two draws kinds for the two places left over, or more.
        const qsizetype kindDraws = attempt.size() - 1 - line;
        // The closing "compareIndexes" is not a draw: an attempt of 9 lines with 5 place draws has
        // 9 - 1 - 5 = 3 kind draws.
        QVERIFY(kindDraws >= 2);
        for (; line < attempt.size() - 1; ++line)
            QVERIFY2(attempt[line].startsWith(QLatin1String("repeat\" ")),
                     qPrintable(attempt[line]));
    }
}

void TestRowGeneration::kindDrawsAreTracedByTheirPlace_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("the first place") << 1 << QByteArray(R"(repeat" 1)");
    QTest::newRow("a middle place") << 3 << QByteArray(R"(repeat" 2-5)");
    QTest::newRow("the last place") << 6 << QByteArray(R"(repeat" 6)");
}

// Phase two fills the free places from left to right: the first kind draw of
// an attempt is for the first place that phase one left free, the last one for
// the last free place. Shuffle until the wanted place is one of those.
void TestRowGeneration::kindDrawsAreTracedByTheirPlace()
{
    QFETCH(int, place);
    QFETCH(QByteArray, line);
    for (int shuffle = 0; shuffle < 1000; ++shuffle) {
        // Reading the trace leaves the panel on show, so it is hidden again before the shuffle.
        // The count taken here later cuts off the lines of earlier generations.
        const qsizetype before = traceLines().size();
        window->ui.MemoDebug1->hide();
        NewRow();
        const QStringList attempt = attempts(traceLines().mid(before)).last();
        window->ui.MemoDebug1->hide();
        QList<bool> filled(6, false);
        qsizetype firstKindDraw = 0;
        for (; positionDraw.match(attempt[firstKindDraw]).hasMatch(); ++firstKindDraw)
            filled[positionDraw.match(attempt[firstKindDraw]).captured(1).toInt() - 1] = true;
        // The last line is "compareIndexes", so the last kind draw is the one before it. If phase
        // one filled 1, 2, 4 and 6, the line at firstKindDraw belongs to place 3 and this one to
        // place 5.
        const qsizetype lastKindDraw = attempt.size() - 2;
        if (filled.indexOf(false) + 1 == place) {
            QCOMPARE(attempt[firstKindDraw].toLatin1(), line);
            return;
        }
        if (filled.lastIndexOf(false) + 1 == place) {
            QCOMPARE(attempt[lastKindDraw].toLatin1(), line);
            return;
        }
    }
    QFAIL("no row left the wanted place free");
}

void TestRowGeneration::generationsFromOneTickDrawAlikeAndStillChangeTheRow()
{
    TickCount = fixedTick;
    const qsizetype start = traceLines().size();
    window->ui.MemoDebug1->hide();
    NewRow();
    const Row first = CurrentRow;
    const qsizetype middle = traceLines().size();
    window->ui.MemoDebug1->hide();
    NewRow();
    const QStringList lines = traceLines();
    const QStringList firstTrace = lines.mid(start, middle - start);
    const QStringList secondTrace = lines.mid(middle);

    // Equal ticks give equal draws, so the second trace starts as a copy of the first. The
    // candidate that ended the first generation now equals the row on show in all six places and
    // must be rejected, after which the draws go on.
    QCOMPARE(secondTrace.mid(0, firstTrace.size()), firstTrace);
    QVERIFY(samePlaces(first, CurrentRow) <= 2);
}

void TestRowGeneration::clickOnTheTracePanelLetsKindsTakeTheFirstPlaceDrawn()
{
    window->ui.MemoDebug1->show();
    const qsizetype before = traceLines().size();
    // The timer is due at once but waits for events to be handled, which happens inside NewRow.
    // The click therefore arrives while the generation is running.
    QTimer::singleShot(0, window.get(), [this] { windowdriver::click(window->ui.MemoDebug1); });
    NewRow();
    QCOMPARE(StopFlag, 1);
    QVERIFY(!hasEqualNeighbours(CurrentRow));
    // One line for each kind shows that no place was drawn again. A kind may then land on an
    // earlier one, which is why this row is not checked for having all four kinds.
    for (const QStringList &attempt : attempts(traceLines().mid(before))) {
        for (int kind = 0; kind < 4; ++kind)
            QVERIFY(positionDraw.match(attempt[kind]).captured(2).toInt() == kind + 1);
        QVERIFY(!positionDraw.match(attempt[4]).hasMatch());
    }

    // The click counts for one generation: the next one clears StopFlag and again looks for free
    // places.
    NewRow();
    QCOMPARE(StopFlag, 0);
    QVERIFY(hasAllKinds(CurrentRow));
}

void TestRowGeneration::shuffleInsideAGenerationLeavesTheOuterRowOnShow()
{
    QList<Row> finished;
    // Slots run in the order in which they were connected, so the window's own handler has
    // finished its row when this one copies it. The nested click ends inside the outer one and is
    // therefore recorded first.
    connect(window->ui.Button4, &QPushButton::clicked, this, [&] { finished << CurrentRow; });
    QTimer::singleShot(0, window.get(), [this] { windowdriver::click(window->ui.Button4); });
    windowdriver::click(window->ui.Button4);

    QCOMPARE(finished.size(), 2);
    const Row nested = finished[0];
    const Row outer = finished[1];
    QCOMPARE(CurrentRow, outer);
    // The outer candidate is judged against the row on show at that moment, which is the nested
    // one.
    QVERIFY(samePlaces(nested, outer) <= 2);
    const auto row = RowSlots();
    for (int k = 0; k < 6; ++k)
        QCOMPARE(row[k]->picture().cacheKey(), KindPicture(outer[k]).cacheKey());
}

void TestRowGeneration::exitInsideAGenerationLetsItFinish()
{
    bool shuffleFinished = false;
    QTimer::singleShot(0, window.get(), [&] {
        // This inner timer is set just before the shuffle and fires in one of its event passes, so
        // the exit is requested while the generation is still on the stack. exec can return only
        // after the click on Button4 has.
        QTimer::singleShot(0, window.get(), [this] { windowdriver::click(window->ui.Button5); });
        windowdriver::click(window->ui.Button4);
        shuffleFinished = true;
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(shuffleFinished);
    QVERIFY(hasAllKinds(CurrentRow));
    QVERIFY(window->isVisible());
}

void TestRowGeneration::generationFollowsTheModel_data()
{
    QTest::addColumn<QList<quint32>>("ticks");
    QTest::addColumn<int>("shuffles");
    // The event comes in the pass after this line of the shuffles' trace; 0 for none.
    QTest::addColumn<int>("pass");
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("rejectsTheOuterCandidate");

    const QList<quint32> one{CaseTick};
    // The outer shuffle takes its tick before the nested one starts, so CaseTick comes first
    // although the nested row is finished first.
    const QList<quint32> nested{CaseTick, CaseTick + 1};
    QTest::newRow("no event") << one << 1 << 0 << Event::TracePanelClick << false;
    QTest::newRow("two shuffles within one tick")
        << QList<quint32>{CaseTick, CaseTick} << 2 << 0 << Event::TracePanelClick << false;

    // Where the phases of the first attempt lie, from the run without events.
    const std::size_t startLines = modelRun({}, 0, 0, Event::TracePanelClick).trace().size();
    const std::vector<std::string> all = modelRun(one, 1, 0, Event::TracePanelClick).trace();
    const std::vector<std::string> lines(all.begin() + qsizetype(startLines), all.end());
    // Pass n follows line n, counted from 1, so the index of the first "compareIndexes" plus one
    // is the pass at which the first candidate is judged.
    const int acceptance =
        int(std::find(lines.begin(), lines.end(), "compareIndexes") - lines.begin()) + 1;
    int phase2 = 0;
    for (int pass = 1; pass < acceptance; ++pass) {
        const auto draw = positionDraw.match(QString::fromStdString(lines[pass - 1]));
        if (!draw.hasMatch()) {
            phase2 = pass;
            break;
        }
        // If the next line draws for the same kind again, this draw hit a taken place. After the
        // last draw for kind 4 the next line is a kind draw, whose empty capture differs from "4",
        // so that draw counts as a free place.
        const bool again =
            positionDraw.match(QString::fromStdString(lines[pass])).captured(2) == draw.captured(2);
        QTest::addRow("a click on the trace panel at pass %d, where kind %s %s", pass,
                      qPrintable(draw.captured(2)),
                      again ? "is drawn onto a taken place" : "finds a free place")
            << one << 1 << pass << Event::TracePanelClick << false;
    }
    QTest::addRow("a click on the trace panel at pass %d, in phase 2", phase2)
        << one << 1 << phase2 << Event::TracePanelClick << false;
    QTest::newRow("a nested shuffle at the first pass")
        << nested << 1 << 1 << Event::Shuffle << false;
    QTest::addRow("a nested shuffle at pass %d, in phase 2", phase2)
        << nested << 1 << phase2 << Event::Shuffle << false;
    QTest::addRow("a nested shuffle at the last pass, which rejects the outer candidate")
        << nested << 1 << acceptance << Event::Shuffle << true;
    QTest::addRow("a size click at pass %d, in phase 2", phase2)
        << one << 1 << phase2 << Event::SizeClick << false;
}

// The program's trace lines and stored rows are those of the model, for the
// same ticks and the same event handled in the same event pass.
void TestRowGeneration::generationFollowsTheModel()
{
    QFETCH(QList<quint32>, ticks);
    QFETCH(int, shuffles);
    QFETCH(int, pass);
    QFETCH(Event, event);
    QFETCH(bool, rejectsTheOuterCandidate);

    const RowModel model = modelRun(ticks, shuffles, pass, event);
    // Makes sure that the case tests what its name says: an outer candidate that differed enough
    // from the row shown at its start was still rejected, so the nested row must be the cause.
    if (rejectsTheOuterCandidate) {
        const auto &verdicts = model.verdicts();
        QVERIFY(std::any_of(verdicts.begin(), verdicts.end(), [](const RowModel::Verdict &test) {
            return test.depth == 0 && !test.accepted &&
                   samePlaces(test.candidate, test.shownAtStart) <= 2;
        }));
    }

    ticksToCome.assign(ticks.begin(), ticks.end());
    TickCount = tickToCome;
    TracePanel *panel = window->ui.MemoDebug1;
    panel->show();
    // Read after show(), which first fills the panel with the lines kept so far; later blocks then
    // count the shuffles' lines alone.
    const int before = panel->blockCount();
    const int sizeBefore = SymbolSize;
    QStringList stored;
    const auto handleEvent = [&] {
        switch (event) {
        case Event::TracePanelClick:
            windowdriver::click(panel);
            break;
        case Event::Shuffle:
            windowdriver::click(window->ui.Button4);
            stored << rowText(CurrentRow);
            break;
        case Event::SizeClick:
            windowdriver::click(window->ui.Button2);
            break;
        }
    };
    // Every trace line is appended just before its event pass.
    connect(panel, &QPlainTextEdit::blockCountChanged, window.get(), [&](int count) {
        // A count is reached once, so the event happens once, in the pass that follows this line.
        // With pass 0 the difference, at least 1, does not match and no event is sent.
        if (count - before == pass)
            QTimer::singleShot(0, window.get(), handleEvent);
    });
    for (int shuffle = 0; shuffle < shuffles; ++shuffle) {
        windowdriver::click(window->ui.Button4);
        // A nested shuffle has already added its row by now, so the rows stand in the order in
        // which they were finished, as the model stores them.
        stored << rowText(CurrentRow);
    }
    QVERIFY(ticksToCome.empty());

    QStringList expectedLines;
    for (const std::string &line : model.trace())
        expectedLines << QString::fromStdString(line);
    QCOMPARE(traceLines(), expectedLines);
    QStringList expectedRows;
    for (const Row &row : model.storedRows())
        expectedRows << rowText(row);
    // The first row stored is the one drawn at start-up.
    QCOMPARE(stored, expectedRows.mid(1));

    const auto row = RowSlots();
    for (int k = 0; k < 6; ++k)
        QCOMPARE(row[k]->picture().toImage(), KindPicture(CurrentRow[k]).toImage());
    // A size step inside a generation has arranged the row, and stays.
    QCOMPARE(SymbolSize < sizeBefore, event == Event::SizeClick && pass > 0);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(row[k]->geometry(),
                 QRect(RowLeft() + 2 * k * SymbolSize, RowTop(), SymbolSize, SymbolSize));
}

// No screen size is chosen for this program: slots are compared with RowLeft, RowTop and
// SymbolSize, not with fixed numbers.
QTEST_MAIN(TestRowGeneration)
#include "tst_rowgeneration.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "arrowplace.h"
#include "symbolloader.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QTest>

#include <memory>

// On the 1920 x 1080 test screen the maximised window holds symbols of 140
// pixels: slot k has its left edge at 190 + 280 (k - 1) and its top at 449.
namespace {

// The expected positions below hold for this size alone; initTestCase() stops the run on any
// other.
constexpr QSize TestScreen(1920, 1080);
constexpr int Top = 449;
constexpr int Size = 140;
// Slots count from 1: slot 1 starts at 190 and slot 6 at 1590, with a gap of 140 pixels between
// neighbours.
int slotLeft(int slot) { return 190 + 280 * (slot - 1); }
QPoint shaftUnder(int slot) { return arrowplace::shaftUnder({slotLeft(slot), Top, Size, Size}); }

} // namespace

// Each test gets a fresh maximised window, moves the pointer over it through windowdriver, and
// compares the two shapes that form the arrow with the places arrowplace computes. Expected
// columns come from slotLeft(), so they hold only while symbols are 140 pixels wide.
class TestArrow : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, which is the last moment the
    // platform can still be chosen.
    static void initMain() { testscreen::chooseUnlessTold(TestScreen); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arrowFollowsThePointer_data();
    void arrowFollowsThePointer();
    void leavingASlotDownwardsKeepsTheArrowUnderIt();
    void crossingTheArrowOrAButtonLeavesItAsItIs();
    void leavingTheWindowLeavesTheArrow_data();
    void leavingTheWindowLeavesTheArrow();
    void sizeStepsLeaveTheArrowUntilThePointerMoves();
    void arrowIsPaintedMaroon();

private:
    // The arrow as it stands: hidden, or the shaft's top-left corner.
    QPoint shaft() const;
    // True only when head and shaft are both visible; one piece alone counts as hidden.
    bool shown() const;
    void verifyHeadStandsOnShaft() const;

    // Declared before the window, so it is destroyed after it.
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

void TestArrow::initTestCase()
{
    // A failure here makes Qt Test skip every test function, so a wrong screen gives one clear
    // message instead of many wrong positions.
    const QString problem = testscreen::mismatch(TestScreen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestArrow::init()
{
    window = std::make_unique<TPikto>(pictures);
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Exposure can come before the maximised layout is in place, so this retries until the first
    // symbol has its final bounds.
    QTRY_COMPARE(window->ui.Image1->geometry(), QRect(slotLeft(1), Top, Size, Size));
    // Starts each test with the pointer above the row and right of the last symbol, over no
    // column.
    windowdriver::moveTo(window.get(), {1900, 100});
}

void TestArrow::cleanup() { window.reset(); }

QPoint TestArrow::shaft() const { return window->ui.Shape2->pos(); }

bool TestArrow::shown() const
{
    const bool head = window->ui.Shape1->isVisible();
    const bool shaft = window->ui.Shape2->isVisible();
    return head && shaft;
}

// A failed QCOMPARE returns from this helper only, not from the test, so callers make it their
// last step.
void TestArrow::verifyHeadStandsOnShaft() const
{
    QCOMPARE(window->ui.Shape1->size(), arrowplace::HeadSize);
    QCOMPARE(window->ui.Shape2->size(), arrowplace::ShaftSize);
    QCOMPARE(window->ui.Shape1->pos(), arrowplace::headOn(shaft()));
}

void TestArrow::arrowFollowsThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    // Slot 0 stands for a hidden arrow.
    QTest::addColumn<int>("slot");
    // The first pixel past symbol 1: 190 + 140 = 330. It still belongs to the column from y = 450
    // down, but not on the top row, y = 449; 331 is outside at both heights.
    const int right1 = slotLeft(1) + Size;
    QTest::newRow("on a symbol") << QPoint(slotLeft(3) + 70, Top + 70) << 3;
    QTest::newRow("on the first pixel row of a symbol") << QPoint(slotLeft(2) + 5, Top) << 2;
    QTest::newRow("below a symbol") << QPoint(slotLeft(4) + 70, 800) << 4;
    QTest::newRow("one pixel right of a symbol") << QPoint(right1, Top + 1) << 1;
    QTest::newRow("two pixels right of a symbol") << QPoint(right1 + 1, Top + 1) << 0;
    QTest::newRow("one pixel left of a symbol") << QPoint(slotLeft(5) - 1, 700) << 0;
    QTest::newRow("on the row's top edge beside a symbol") << QPoint(right1, Top) << 0;
    QTest::newRow("above the row") << QPoint(slotLeft(2) + 70, Top - 1) << 0;
    // x = 470 + 200 = 670 lies between the end of symbol 2 at 610 and the start of symbol 3 at
    // 750.
    QTest::newRow("in a gap") << QPoint(slotLeft(2) + 200, 700) << 0;
    QTest::newRow("left of the row") << QPoint(20, 700) << 0;
    QTest::newRow("right of the row") << QPoint(1900, 700) << 0;
    QTest::newRow("at the bottom edge under the last symbol")
        << QPoint(slotLeft(6) + 10, 1079) << 6;
    // Both edges count in each column, so slot 6 is hit at x = 1590 and at x = 1730.
    for (int slot = 1; slot <= 6; ++slot) {
        QTest::addRow("at the left edge of column %d", slot)
            << QPoint(slotLeft(slot), 1000) << slot;
        QTest::addRow("at the right edge of column %d", slot)
            << QPoint(slotLeft(slot) + Size, 1000) << slot;
    }
}

void TestArrow::arrowFollowsThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, slot);
    // Shows the arrow under slot 6 first, so that a row with slot 0 proves it disappears and the
    // others prove it ends up in the right column.
    windowdriver::moveTo(window.get(), {slotLeft(6) + 70, 900});
    QVERIFY(shown());
    windowdriver::moveTo(window.get(), pointer);
    QCOMPARE(shown(), slot != 0);
    if (slot != 0) {
        QCOMPARE(shaft(), shaftUnder(slot));
        verifyHeadStandsOnShaft();
    }
}

void TestArrow::leavingASlotDownwardsKeepsTheArrowUnderIt()
{
    const int x = slotLeft(3) + 70;
    // Runs from y = 519 inside the symbol, past its lower edge at 589, to 1079, the last pixel row
    // of the screen.
    for (int y = Top + 70; y < 1080; y += 7) {
        windowdriver::moveTo(window.get(), {x, y});
        QVERIFY(shown());
        QCOMPARE(shaft(), shaftUnder(3));
    }
}

void TestArrow::crossingTheArrowOrAButtonLeavesItAsItIs()
{
    windowdriver::moveTo(window.get(), {slotLeft(2) + 70, Top + Size + 10});
    QCOMPARE(shaft(), shaftUnder(2));
    // Over the shaft and then the head, the moves go to the arrow itself.
    for (QPoint onArrow : {shaft() + QPoint(9, 30), window->ui.Shape1->pos() + QPoint(2, 70)}) {
        // The points are the middle of the shaft and a spot near the head's lower left corner,
        // where the triangle is almost at its widest.
        windowdriver::moveTo(window.get(), onArrow);
        QVERIFY(shown());
        QCOMPARE(shaft(), shaftUnder(2));
    }
    // The button is crossed twice, here with the arrow shown and below with it hidden, as neither
    // state may change.
    windowdriver::moveTo(window.get(), window->ui.Button4->geometry().center());
    QVERIFY(shown());
    QCOMPARE(shaft(), shaftUnder(2));

    windowdriver::moveTo(window.get(), {slotLeft(2) + 100, 1000});
    QCOMPARE(shaft(), shaftUnder(2));
    windowdriver::moveTo(window.get(), {slotLeft(2) + 100, 100});
    QVERIFY(!shown());
    windowdriver::moveTo(window.get(), window->ui.Button4->geometry().center());
    QVERIFY(!shown());
}

void TestArrow::leavingTheWindowLeavesTheArrow_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("slot");
    QTest::newRow("from a symbol") << QPoint(slotLeft(3) + 70, Top + 70) << 3;
    QTest::newRow("from below a symbol") << QPoint(slotLeft(5) + 70, 1000) << 5;
}

void TestArrow::leavingTheWindowLeavesTheArrow()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, slot);
    windowdriver::moveTo(window.get(), pointer);
    QCOMPARE(shaft(), shaftUnder(slot));
    windowdriver::leave(window.get());
    // Delivers whatever leaving has queued, so a late reaction would show in the checks that
    // follow.
    QCoreApplication::processEvents();
    QVERIFY(shown());
    QCOMPARE(shaft(), shaftUnder(slot));
}

void TestArrow::sizeStepsLeaveTheArrowUntilThePointerMoves()
{
    windowdriver::click(window->ui.Button2);
    QCOMPARE(SymbolSize, 112);
    // Below the third symbol at both sizes.
    const QPoint below(850, 900);
    // At 140 pixels symbol 3 spans 750 to 890, so x = 850 is under it after the size step too.
    windowdriver::moveTo(window.get(), below);
    // The arrow's place for 112-pixel symbols, which must survive the step back to 140.
    const QPoint before = shaft();

    windowdriver::click(window->ui.Button3);
    QCOMPARE(SymbolSize, 140);
    QVERIFY(shown());
    QCOMPARE(shaft(), before);

    // The point is the same as before, yet the move has to place the arrow anew for the larger
    // symbols.
    windowdriver::moveTo(window.get(), below);
    QCOMPARE(shaft(), shaftUnder(3));
    verifyHeadStandsOnShaft();
}

void TestArrow::arrowIsPaintedMaroon()
{
    windowdriver::moveTo(window.get(), {slotLeft(1) + 70, 1000});
    // grab() renders the window and its children into a pixmap. Window coordinates serve directly
    // as image pixels, which relies on a device pixel ratio of 1.
    const QImage screen = window->grab().toImage();
    const QColor maroon(128, 0, 0);
    const QPoint head = window->ui.Shape1->pos();
    const QPoint shaftCorner = shaft();
    struct Probe
    {
        QPoint at;
        bool isMaroon;
    };
    // Points just inside the outline are paired with neighbours just outside. The head's tip is
    // the single pixel at x = 27, its base runs from 0 to 55 on row 75, and the shaft covers 18 x
    // 72 pixels.
    const Probe probes[] = {
        {head + QPoint(27, 0), true},          {head + QPoint(26, 0), false},
        {head + QPoint(28, 0), false},         {head + QPoint(0, 75), true},
        {head + QPoint(55, 75), true},         {head + QPoint(27, 40), true},
        {head + QPoint(0, 40), false},         {head + QPoint(-1, 75), false},
        {head + QPoint(56, 75), false},        {shaftCorner, true},
        {shaftCorner + QPoint(17, 71), true},  {shaftCorner + QPoint(18, 30), false},
        {shaftCorner + QPoint(-1, 30), false}, {shaftCorner + QPoint(9, 72), false},
    };
    for (const Probe &probe : probes)
        QVERIFY2((screen.pixelColor(probe.at) == maroon) == probe.isMaroon,
                 qPrintable(QStringLiteral("pixel %1,%2").arg(probe.at.x()).arg(probe.at.y())));
}

QTEST_MAIN(TestArrow)
#include "tst_arrow.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowmath.h"

#include <QTest>

using IntList = QList<int>;

class TestRowMath : public QObject
{
    Q_OBJECT

private slots:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void sizeBoundsFollowTheWindowWidth_data();
    void sizeBoundsFollowTheWindowWidth();
    void sizeStepsStayWithinTheBounds_data();
    void sizeStepsStayWithinTheBounds();
    void singleSizeStepsRoundHalvesToEven_data();
    void singleSizeStepsRoundHalvesToEven();
    void rowIsCentredAboveTheMiddleBelowTheButtons_data();
    void rowIsCentredAboveTheMiddleBelowTheButtons();
    void slotsStandOneSymbolApart_data();
    void slotsStandOneSymbolApart();
    void shaftIsCentredUnderItsSlot_data();
    void shaftIsCentredUnderItsSlot();
    void apexStandsOverTheMiddleOfTheHead_data();
    void apexStandsOverTheMiddleOfTheHead();
};

void TestRowMath::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("a half below an even number goes up") << 37.5 << 38;
    QTest::newRow("a half above an even number goes down") << 12.5 << 12;
    QTest::newRow("zero and a half goes to zero") << 0.5 << 0;
    QTest::newRow("a negative half goes to the even neighbour below") << -369.5 << -370;
    QTest::newRow("a negative half goes to the even neighbour above") << -2.5 << -2;
    QTest::newRow("just above a half goes up") << 12.5001 << 13;
    QTest::newRow("just below a half goes down") << 12.4999 << 12;
    QTest::newRow("a little above a whole number goes down to it") << 61.018 << 61;
    QTest::newRow("a little below a whole number goes up to it") << 19.8 << 20;
    QTest::newRow("a negative fraction goes to the nearest") << -0.4 << 0;
}

void TestRowMath::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(rowmath::roundHalfEven(value), rounded);
}

void TestRowMath::sizeBoundsFollowTheWindowWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("minSize");
    QTest::newRow("the design width") << 839 << 61 << 12;
    QTest::newRow("a 1024 screen") << 1024 << 74 << 15;
    QTest::newRow("a 1366 screen") << 1366 << 99 << 20;
    QTest::newRow("a 1920 screen") << 1920 << 140 << 28;
    QTest::newRow("the widest window with a lower bound of 2") << 171 << 12 << 2;
    QTest::newRow("a window too narrow for any symbol") << 6 << 0 << 0;
}

void TestRowMath::sizeBoundsFollowTheWindowWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(int, maxSize);
    QFETCH(int, minSize);
    QCOMPARE(rowmath::maxSymbolSize(windowWidth), maxSize);
    QCOMPARE(rowmath::minSymbolSize(maxSize), minSize);
}

void TestRowMath::sizeStepsStayWithinTheBounds_data()
{
    QTest::addColumn<bool>("increase");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("start");
    QTest::addColumn<IntList>("steps");
    QTest::newRow("decreasing from 61 stops at 12")
        << false << 12 << 61 << 61 << IntList{49, 39, 31, 25, 20, 16, 13, 12, 12};
    QTest::newRow("increasing from 12 stops at 61")
        << true << 12 << 61 << 12 << IntList{15, 19, 24, 30, 38, 48, 60, 61, 61};
    QTest::newRow("decreasing from 140 stops at 28")
        << false << 28 << 140 << 140 << IntList{112, 90, 72, 58, 46, 37, 30, 28, 28};
    QTest::newRow("increasing from 28 stops at 140")
        << true << 28 << 140 << 28 << IntList{35, 44, 55, 69, 86, 108, 135, 140, 140};
}

void TestRowMath::sizeStepsStayWithinTheBounds()
{
    QFETCH(bool, increase);
    QFETCH(int, minSize);
    QFETCH(int, maxSize);
    QFETCH(int, start);
    QFETCH(IntList, steps);
    int size = start;
    IntList seen;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        size = increase ? rowmath::increasedSize(size, maxSize)
                        : rowmath::decreasedSize(size, minSize);
        seen << size;
    }
    QCOMPARE(seen, steps);
}

void TestRowMath::singleSizeStepsRoundHalvesToEven_data()
{
    QTest::addColumn<bool>("increase");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("stepped");
    QTest::newRow("10 grows to 12, 12.5 rounding down") << true << 10 << 12;
    QTest::newRow("18 grows to 22, 22.5 rounding down") << true << 18 << 22;
    QTest::newRow("6 grows to 8, 7.5 rounding up") << true << 6 << 8;
    QTest::newRow("30 grows to 38, 37.5 rounding up") << true << 30 << 38;
    QTest::newRow("1 cannot grow") << true << 1 << 1;
    QTest::newRow("2 cannot grow") << true << 2 << 2;
    QTest::newRow("1 cannot shrink") << false << 1 << 1;
    QTest::newRow("2 cannot shrink") << false << 2 << 2;
    QTest::newRow("13 shrinks to 10") << false << 13 << 10;
}

void TestRowMath::singleSizeStepsRoundHalvesToEven()
{
    QFETCH(bool, increase);
    QFETCH(int, size);
    QFETCH(int, stepped);
    const int result =
        increase ? rowmath::increasedSize(size, 1000) : rowmath::decreasedSize(size, 0);
    QCOMPARE(result, stepped);
}

void TestRowMath::rowIsCentredAboveTheMiddleBelowTheButtons_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("the design window with the largest symbols")
        << QSize(839, 446) << 61 << 84 << 172;
    QTest::newRow("a left of 309.5 rounds to 310") << QSize(839, 446) << 20 << 310 << 192;
    QTest::newRow("a left of 331.5 rounds to 332") << QSize(839, 446) << 16 << 332 << 194;
    QTest::newRow("a left of 353.5 rounds to 354") << QSize(839, 446) << 12 << 354 << 196;
    QTest::newRow("an odd size centres exactly") << QSize(839, 446) << 13 << 348 << 196;
    QTest::newRow("a full HD window") << QSize(1920, 1017) << 140 << 190 << 418;
    QTest::newRow("a window narrower than the row") << QSize(801, 446) << 140 << -370 << 132;
    QTest::newRow("a window lower than the buttons") << QSize(839, 60) << 61 << 84 << -22;
}

void TestRowMath::rowIsCentredAboveTheMiddleBelowTheButtons()
{
    QFETCH(QSize, client);
    QFETCH(int, size);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(rowmath::rowLeft(client.width(), size), left);
    QCOMPARE(rowmath::rowTop(client.height(), 42, size), top);
}

void TestRowMath::slotsStandOneSymbolApart_data()
{
    QTest::addColumn<int>("rowLeft");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("the design window with the largest symbols")
        << 84 << 61 << QList<int>{84, 206, 328, 450, 572, 694};
    QTest::newRow("symbols of an odd size in a full HD window")
        << 812 << 27 << QList<int>{812, 866, 920, 974, 1028, 1082};
    QTest::newRow("a row that begins left of the window")
        << -370 << 140 << QList<int>{-370, -90, 190, 470, 750, 1030};
}

void TestRowMath::slotsStandOneSymbolApart()
{
    QFETCH(int, rowLeft);
    QFETCH(int, size);
    QFETCH(QList<int>, lefts);
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(rowmath::slotLeft(rowLeft, size, slot), lefts[slot]);
}

void TestRowMath::shaftIsCentredUnderItsSlot_data()
{
    QTest::addColumn<int>("slotWidth");
    QTest::addColumn<int>("offset");
    QTest::newRow("a 90 slot centres exactly") << 90 << 36;
    QTest::newRow("a 91 slot rounds 36.5 down to even") << 91 << 36;
    QTest::newRow("a 93 slot rounds 37.5 up to even") << 93 << 38;
    QTest::newRow("a slot narrower than the shaft rounds -2.5 to -2") << 13 << -2;
}

void TestRowMath::shaftIsCentredUnderItsSlot()
{
    QFETCH(int, slotWidth);
    QFETCH(int, offset);
    QCOMPARE(rowmath::shaftLeft(500, slotWidth, 18), 500 + offset);
}

void TestRowMath::apexStandsOverTheMiddleOfTheHead_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("apex");
    QTest::newRow("the head of the layout, 56 wide, leans left") << 56 << 27;
    QTest::newRow("an odd width has a middle column") << 55 << 27;
    QTest::newRow("a head one pixel wide") << 1 << 0;
    QTest::newRow("a head two pixels wide") << 2 << 0;
    QTest::newRow("a head three pixels wide") << 3 << 1;
}

void TestRowMath::apexStandsOverTheMiddleOfTheHead()
{
    QFETCH(int, width);
    QFETCH(int, apex);
    QCOMPARE(rowmath::apexLeft(width), apex);
}

QTEST_APPLESS_MAIN(TestRowMath)
#include "tst_rowmath.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowrules.h"

#include <QTest>

#include <limits>

using rowrules::Row;

namespace {

constexpr Row noRowYet{};
constexpr Row valid{1, 2, 3, 4, 1, 2};

} // namespace

class TestRowRules : public QObject
{
    Q_OBJECT

private slots:
    void rowMayFollowOnlyByAllThreeRules_data();
    void rowMayFollowOnlyByAllThreeRules();
    void samePlacesCountsEveryPlace_data();
    void samePlacesCountsEveryPlace();
    void placeShowsItsKindOrTheCircle_data();
    void placeShowsItsKindOrTheCircle();
};

void TestRowRules::rowMayFollowOnlyByAllThreeRules_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<Row>("before");
    QTest::addColumn<bool>("mayFollow");
    QTest::newRow("any valid row may be the first") << valid << noRowYet << true;
    QTest::newRow("one kind three times and three once") << Row{3, 1, 3, 2, 3, 4} << valid << true;
    QTest::newRow("a row without the apple may not") << Row{1, 2, 3, 1, 2, 3} << noRowYet << false;
    QTest::newRow("a row without the circle may not") << Row{2, 3, 4, 2, 3, 4} << noRowYet << false;
    QTest::newRow("two circles side by side may not") << Row{1, 1, 2, 3, 4, 2} << noRowYet << false;
    QTest::newRow("two apples at the right end may not")
        << Row{1, 2, 3, 1, 4, 4} << noRowYet << false;
    QTest::newRow("two places as before may") << Row{1, 2, 4, 3, 2, 1} << valid << true;
    QTest::newRow("three places as before may not") << Row{1, 2, 3, 2, 4, 1} << valid << false;
    QTest::newRow("the same row again may not") << valid << valid << false;
    QTest::newRow("a place that holds no kind may not")
        << Row{1, 2, 3, 4, 1, 5} << noRowYet << false;
    QTest::newRow("a row of zeros may not") << noRowYet << valid << false;
}

void TestRowRules::rowMayFollowOnlyByAllThreeRules()
{
    QFETCH(Row, row);
    QFETCH(Row, before);
    QFETCH(bool, mayFollow);
    QCOMPARE(rowrules::mayFollow(row, before), mayFollow);
}

void TestRowRules::samePlacesCountsEveryPlace_data()
{
    QTest::addColumn<Row>("a");
    QTest::addColumn<Row>("b");
    QTest::addColumn<int>("same");
    QTest::newRow("a row and itself") << valid << valid << 6;
    QTest::newRow("a row and the state before the first") << valid << noRowYet << 0;
    QTest::newRow("only the two end places") << Row{1, 2, 3, 4, 1, 2} << Row{1, 3, 4, 1, 3, 2} << 2;
    QTest::newRow("every place changed") << Row{1, 2, 3, 4, 1, 2} << Row{2, 1, 4, 3, 2, 1} << 0;
}

void TestRowRules::samePlacesCountsEveryPlace()
{
    QFETCH(Row, a);
    QFETCH(Row, b);
    QFETCH(int, same);
    QCOMPARE(rowrules::samePlaces(a, b), same);
}

void TestRowRules::placeShowsItsKindOrTheCircle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shown");
    QTest::newRow("a circle shows a circle") << 1 << 1;
    QTest::newRow("a square shows a square") << 2 << 2;
    QTest::newRow("a house shows a house") << 3 << 3;
    QTest::newRow("an apple shows an apple") << 4 << 4;
    QTest::newRow("no kind yet shows a circle") << 0 << 1;
    QTest::newRow("a kind past the last shows a circle") << 5 << 1;
    QTest::newRow("a negative kind shows a circle") << -1 << 1;
    QTest::newRow("the lowest integer shows a circle") << std::numeric_limits<int>::min() << 1;
}

void TestRowRules::placeShowsItsKindOrTheCircle()
{
    QFETCH(int, kind);
    QFETCH(int, shown);
    QCOMPARE(rowrules::shownKind(kind), shown);
}

QTEST_APPLESS_MAIN(TestRowRules)
#include "tst_rowrules.moc"

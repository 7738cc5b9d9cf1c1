// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page arithmetic of the practice chart, on the two paper sizes it is made
// for.

#include "chartlayout.h"

#include <QTest>

namespace {

// Checks the sizes and positions that chartLayout gives the lines, their numbers and the footer on
// a page measured in points. The page sizes are global data, so each test runs once per paper size
// and computes its own layout. One test holds the sizes against a table in millimetres; the others
// check ratios, gaps and alignment, often on a line's first symbol alone. That shortcut rests on
// the test of the row of six, which shows that the symbols of a line share one size and one top.
constexpr qreal pointsPerInch = 72;
// An inch is 25.4 mm, which gives about 2.835 points to the millimetre.
constexpr qreal pointsPerMillimetre = pointsPerInch / 25.4;

} // namespace

class TestChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void linesHaveTheirStatedSizes_data();
    void linesHaveTheirStatedSizes();
    void eachLineIsFourFifthsOfTheLineAbove();
    void eachLineIsTheProgramsRowOfSixCentredOnThePage();
    void linesStandWellApartTopToBottom();
    void numbersStandAtTheSideLevelWithTheirLines();
    void footerStandsUnderTheLastLine();
    void everythingKeepsHalfAnInchFromThePageEdges();
};

void TestChartLayout::initTestCase_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::newRow("An A4 page") << QSizeF(595, 842);
    QTest::newRow("A US Letter page") << QSizeF(612, 792);
}

// These rows combine with the global pages: seven lines on two papers make fourteen runs of the
// test.
void TestChartLayout::linesHaveTheirStatedSizes_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<qreal>("millimetres");
    // Each value is 0.8 times the one before, to three decimals at most: 14, 11.2, 8.96, 7.168,
    // then 5.7344 given as 5.734. The row names round further, to one decimal.
    QTest::newRow("Line 1 is 14 mm") << 1 << 14.0;
    QTest::newRow("Line 2 is 11.2 mm") << 2 << 11.2;
    QTest::newRow("Line 3 is 9.0 mm") << 3 << 8.96;
    QTest::newRow("Line 4 is 7.2 mm") << 4 << 7.168;
    QTest::newRow("Line 5 is 5.7 mm") << 5 << 5.734;
    QTest::newRow("Line 6 is 4.6 mm") << 6 << 4.588;
    QTest::newRow("Line 7, the last, is 3.7 mm") << 7 << 3.670;
}

void TestChartLayout::linesHaveTheirStatedSizes()
{
    QFETCH_GLOBAL(QSizeF, page);
    QFETCH(int, line);
    QFETCH(qreal, millimetres);
    const ChartLayout layout = chartLayout(page);
    // A failed comparison leaves the test, so the indexing below is reached only with seven lines
    // present.
    QCOMPARE(layout.lines.size(), std::size_t(7));
    // Lines count from 1 in the table but from 0 in the layout.
    for (const QRectF &symbol : layout.lines[std::size_t(line - 1)].symbols) {
        QCOMPARE(symbol.width(), symbol.height());
        // The tolerance of 0.001 mm covers the rounding in the table, which is below 0.0005 mm.
        QVERIFY2(qAbs(symbol.width() / pointsPerMillimetre - millimetres) < 0.001,
                 qPrintable(QString::number(symbol.width() / pointsPerMillimetre)));
    }
}

void TestChartLayout::eachLineIsFourFifthsOfTheLineAbove()
{
    QFETCH_GLOBAL(QSizeF, page);
    const ChartLayout layout = chartLayout(page);
    // Starts at the second line, as the first has none above it. Comparing neighbours shows where
    // the ratio breaks, whatever size the first line has.
    for (std::size_t l = 1; l < layout.lines.size(); ++l)
        QCOMPARE(layout.lines[l].symbols[0].width(), 0.8 * layout.lines[l - 1].symbols[0].width());
}

void TestChartLayout::eachLineIsTheProgramsRowOfSixCentredOnThePage()
{
    QFETCH_GLOBAL(QSizeF, page);
    for (const ChartLine &line : chartLayout(page).lines) {
        const auto &symbols = line.symbols;
        const qreal size = symbols[0].width();
        for (std::size_t i = 1; i < symbols.size(); ++i) {
            QCOMPARE(symbols[i].size(), symbols[0].size());
            QCOMPARE(symbols[i].top(), symbols[0].top());
            // The gap between two neighbours is as wide as a symbol.
            QCOMPARE(symbols[i].left() - symbols[i - 1].right(), size);
        }
        // Six symbols and five gaps make eleven sizes. The 14 mm line is thus 154 mm or about
        // 436.5 points long, and centring it on an A4 page leaves about 79 points at each side.
        QCOMPARE(symbols[5].right() - symbols[0].left(), 11 * size);
        QCOMPARE((symbols[0].left() + symbols[5].right()) / 2, page.width() / 2);
    }
}

void TestChartLayout::linesStandWellApartTopToBottom()
{
    QFETCH_GLOBAL(QSizeF, page);
    const ChartLayout layout = chartLayout(page);
    for (std::size_t l = 1; l < layout.lines.size(); ++l) {
        const QRectF above = layout.lines[l - 1].symbols[0];
        // The space under a line is at least twice the height of that line, so 28 mm under the 14
        // mm one.
        QVERIFY(layout.lines[l].symbols[0].top() - above.bottom() >= 2 * above.height());
    }
}

void TestChartLayout::numbersStandAtTheSideLevelWithTheirLines()
{
    QFETCH_GLOBAL(QSizeF, page);
    const ChartLayout layout = chartLayout(page);
    // The first line is the longest; every number stands left of it with room
    // to spare.
    const qreal rowsLeft = layout.lines.front().symbols[0].left();
    for (const ChartLine &line : layout.lines) {
        // A quarter of an inch is 18 points. On A4 the first row begins at about 79 points, so a
        // number has to end by about 61, while the page margin keeps it from starting before 36.
        QVERIFY(line.number.right() + 0.25 * pointsPerInch <= rowsLeft);
        QVERIFY(line.number.height() >= 9);
        // The middles are compared, not the tops, because a number and its symbols may differ in
        // height.
        QCOMPARE(line.number.center().y(), line.symbols[0].center().y());
    }
}

void TestChartLayout::footerStandsUnderTheLastLine()
{
    QFETCH_GLOBAL(QSizeF, page);
    const ChartLayout layout = chartLayout(page);
    // All symbols of the last line share one bottom edge, so the first stands for the row.
    QVERIFY(layout.footer.top() > layout.lines.back().symbols[0].bottom());
    QVERIFY(layout.footer.height() >= 2 * 9);
    QCOMPARE(layout.footer.center().x(), page.width() / 2);
}

void TestChartLayout::everythingKeepsHalfAnInchFromThePageEdges()
{
    QFETCH_GLOBAL(QSizeF, page);
    const ChartLayout layout = chartLayout(page);
    const qreal margin = pointsPerInch / 2;
    // On US Letter this spans 36 to 576 across and 36 to 756 down, edges included.
    const QRectF printable = QRectF(QPointF(0, 0), page).adjusted(margin, margin, -margin, -margin);

    for (const ChartLine &line : layout.lines) {
        for (const QRectF &symbol : line.symbols)
            QVERIFY(printable.contains(symbol));
        QVERIFY(printable.contains(line.number));
    }
    QVERIFY(printable.contains(layout.footer));
}

QTEST_APPLESS_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"

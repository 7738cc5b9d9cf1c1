// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page arithmetic of the printed card, on the two paper sizes it is made
// for.

#include "cardlayout.h"

#include <QTest>

namespace {

// Checks the rectangles and cut lines that cardLayout returns for a page size in points, mostly by
// how they stand to each other rather than by fixed coordinates. initTestCase_data supplies the
// pages as global data, so each test runs once per paper size. Every test fetches its page and
// computes its own layout; none leaves anything behind for another. Symbols 0 and 1 are the upper
// row, 2 and 3 the lower.
constexpr qreal pointsPerInch = 72;
// An inch is 2.54 cm, which gives about 28.35 points to the centimetre.
constexpr qreal pointsPerCentimetre = pointsPerInch / 2.54;

} // namespace

class TestCardLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void symbolsAreEqualSquaresInATwoByTwoGrid();
    void symbolsAreAtLeastEightCentimetresAcross();
    void cutLinesRunBetweenTheSymbolsWithRoomToSpare();
    void captionStandsUnderTheGrid();
    void everythingKeepsHalfAnInchFromThePageEdges();
};

void TestCardLayout::initTestCase_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::newRow("An A4 page") << QSizeF(595, 842);
    QTest::newRow("A US Letter page") << QSizeF(612, 792);
}

void TestCardLayout::symbolsAreEqualSquaresInATwoByTwoGrid()
{
    QFETCH_GLOBAL(QSizeF, page);
    const auto symbols = cardLayout(page).symbols;
    // Equal sizes are settled first, so the comparisons of single edges below are enough to prove
    // whole rows and columns aligned.
    for (const QRectF &symbol : symbols) {
        QCOMPARE(symbol.width(), symbol.height());
        QCOMPARE(symbol.size(), symbols[0].size());
    }
    QCOMPARE(symbols[1].top(), symbols[0].top());
    QCOMPARE(symbols[3].top(), symbols[2].top());
    QCOMPARE(symbols[2].left(), symbols[0].left());
    QCOMPARE(symbols[3].left(), symbols[1].left());
    // Strictly less: neighbours that merely touch would leave no gap for a cut.
    QVERIFY(symbols[0].right() < symbols[1].left());
    QVERIFY(symbols[0].bottom() < symbols[2].top());
}

void TestCardLayout::symbolsAreAtLeastEightCentimetresAcross()
{
    QFETCH_GLOBAL(QSizeF, page);
    // Eight centimetres are about 226.8 points. Two such columns take 453.5 of the 523 points
    // between the half-inch margins of an A4 page, which leaves at most about 69 for the gap.
    for (const QRectF &symbol : cardLayout(page).symbols)
        QVERIFY2(symbol.width() >= 8 * pointsPerCentimetre,
                 qPrintable(QString::number(symbol.width())));
}

void TestCardLayout::cutLinesRunBetweenTheSymbolsWithRoomToSpare()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    const auto &symbols = layout.symbols;
    // Symbols 0 and 3 are opposite corners of the grid, so the rectangle around these two spans
    // all four.
    const QRectF grid = symbols[0].united(symbols[3]);
    const QLineF &vertical = layout.verticalCut;
    const QLineF &horizontal = layout.horizontalCut;

    // Each cut runs straight across the whole grid, between its columns or
    // its rows.
    QCOMPARE(vertical.x1(), vertical.x2());
    QCOMPARE(horizontal.y1(), horizontal.y2());
    // The order of the end points matters: the vertical cut has to run from top to bottom and the
    // horizontal one from left to right.
    QVERIFY(vertical.y1() <= grid.top() && vertical.y2() >= grid.bottom());
    QVERIFY(horizontal.x1() <= grid.left() && horizontal.x2() >= grid.right());
    QVERIFY(symbols[0].right() < vertical.x1() && vertical.x1() < symbols[1].left());
    QVERIFY(symbols[0].bottom() < horizontal.y1() && horizontal.y1() < symbols[2].top());

    // A crooked cut by hand strays a few millimetres.
    const qreal room = 0.3 * pointsPerCentimetre;
    for (const QRectF &symbol : symbols) {
        // Each symbol grows by 0.3 cm, about 8.5 points, on all sides. A cut may touch the grown
        // edge but not enter it, so the gap between two symbols has to be at least 17 points wide.
        const QRectF kept = symbol.adjusted(-room, -room, room, room);
        QVERIFY(vertical.x1() <= kept.left() || vertical.x1() >= kept.right());
        QVERIFY(horizontal.y1() <= kept.top() || horizontal.y1() >= kept.bottom());
    }
}

void TestCardLayout::captionStandsUnderTheGrid()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    // The caption has to clear the end of the vertical cut as well as the lower symbols, since the
    // cut may reach below the grid.
    QVERIFY(layout.caption.top() >= layout.verticalCut.y2());
    QVERIFY(layout.caption.top() >= layout.symbols[2].bottom());
    // This is at least 10.8 points.
    QVERIFY(layout.caption.height() >= 0.15 * pointsPerInch);
    QCOMPARE(layout.caption.center().x(), page.width() / 2);
}

void TestCardLayout::everythingKeepsHalfAnInchFromThePageEdges()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    const qreal margin = pointsPerInch / 2;
    // On an A4 page this spans 36 to 559 across and 36 to 806 down. QRectF counts its edges as
    // inside, so a shape exactly on the margin passes.
    const QRectF printable = QRectF(QPointF(0, 0), page).adjusted(margin, margin, -margin, -margin);

    for (const QRectF &symbol : layout.symbols)
        QVERIFY(printable.contains(symbol));
    QVERIFY(printable.contains(layout.caption));
    // A rectangle that holds both ends of a straight line holds all of it, so the end points
    // suffice.
    for (const QLineF &cut : {layout.verticalCut, layout.horizontalCut}) {
        QVERIFY(printable.contains(cut.p1()));
        QVERIFY(printable.contains(cut.p2()));
    }
}

// The tests do arithmetic only and need no application object.
QTEST_APPLESS_MAIN(TestCardLayout)
#include "tst_cardlayout.moc"

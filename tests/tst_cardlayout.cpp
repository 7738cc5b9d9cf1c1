// The page arithmetic of the printed card, on the two paper sizes it is made
// for.

#include "cardlayout.h"

#include <QTest>

namespace {

constexpr qreal pointsPerInch = 72;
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
    for (const QRectF &symbol : symbols) {
        QCOMPARE(symbol.width(), symbol.height());
        QCOMPARE(symbol.size(), symbols[0].size());
    }
    QCOMPARE(symbols[1].top(), symbols[0].top());
    QCOMPARE(symbols[3].top(), symbols[2].top());
    QCOMPARE(symbols[2].left(), symbols[0].left());
    QCOMPARE(symbols[3].left(), symbols[1].left());
    QVERIFY(symbols[0].right() < symbols[1].left());
    QVERIFY(symbols[0].bottom() < symbols[2].top());
}

void TestCardLayout::symbolsAreAtLeastEightCentimetresAcross()
{
    QFETCH_GLOBAL(QSizeF, page);
    for (const QRectF &symbol : cardLayout(page).symbols)
        QVERIFY2(symbol.width() >= 8 * pointsPerCentimetre,
                 qPrintable(QString::number(symbol.width())));
}

void TestCardLayout::cutLinesRunBetweenTheSymbolsWithRoomToSpare()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    const auto &symbols = layout.symbols;
    // A crooked cut by hand strays a few millimetres.
    const qreal room = 0.3 * pointsPerCentimetre;

    QCOMPARE(layout.verticalCut.x1(), layout.verticalCut.x2());
    const qreal cutX = layout.verticalCut.x1();
    QVERIFY(symbols[0].right() + room <= cutX && cutX + room <= symbols[1].left());
    QVERIFY(symbols[2].right() + room <= cutX && cutX + room <= symbols[3].left());
    QVERIFY(layout.verticalCut.y1() <= symbols[0].top());
    QVERIFY(layout.verticalCut.y2() >= symbols[2].bottom());

    QCOMPARE(layout.horizontalCut.y1(), layout.horizontalCut.y2());
    const qreal cutY = layout.horizontalCut.y1();
    QVERIFY(symbols[0].bottom() + room <= cutY && cutY + room <= symbols[2].top());
    QVERIFY(symbols[1].bottom() + room <= cutY && cutY + room <= symbols[3].top());
    QVERIFY(layout.horizontalCut.x1() <= symbols[0].left());
    QVERIFY(layout.horizontalCut.x2() >= symbols[1].right());
}

void TestCardLayout::captionStandsUnderTheGrid()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    QVERIFY(layout.caption.top() >= layout.verticalCut.y2());
    QVERIFY(layout.caption.top() >= layout.symbols[2].bottom());
    QVERIFY(layout.caption.height() >= 0.15 * pointsPerInch);
    QCOMPARE(layout.caption.center().x(), page.width() / 2);
}

void TestCardLayout::everythingKeepsHalfAnInchFromThePageEdges()
{
    QFETCH_GLOBAL(QSizeF, page);
    const CardLayout layout = cardLayout(page);
    const qreal margin = pointsPerInch / 2;
    const QRectF printable = QRectF(QPointF(0, 0), page).adjusted(margin, margin, -margin, -margin);

    for (const QRectF &symbol : layout.symbols)
        QVERIFY(printable.contains(symbol));
    QVERIFY(printable.contains(layout.caption));
    for (const QLineF &cut : {layout.verticalCut, layout.horizontalCut}) {
        QVERIFY(printable.contains(cut.p1()));
        QVERIFY(printable.contains(cut.p2()));
    }
}

QTEST_APPLESS_MAIN(TestCardLayout)
#include "tst_cardlayout.moc"

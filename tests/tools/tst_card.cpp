// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed card as the build writes it: one PDF page per paper format, and
// what that page shows once rendered by Poppler.

#include "cardtool.h"
#include "popplertools.h"

#include <QFile>
#include <QTest>

namespace {

// pdftoppm renders at one pixel per point.
constexpr int pointsPerInch = 72;
constexpr int darkBelow = 100;
constexpr int whiteFrom = 250;

int grey(const QImage &image, int x, int y) { return image.constScanLine(y)[x]; }

struct LineInk
{
    int grey = 0;
    int dark = 0;
};

// Counts the light grey and the dark pixels of length pixels, from from on in
// steps of step.
LineInk inkAlong(const QImage &image, QPoint from, QPoint step, int length)
{
    LineInk ink;
    for (QPoint at = from; length > 0; at += step, --length) {
        const int value = grey(image, at.x(), at.y());
        ink.dark += value < darkBelow;
        ink.grey += value >= darkBelow && value < whiteFrom;
    }
    return ink;
}

} // namespace

class TestCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void isOnePageOfItsPaperSize();
    void showsALargeDarkOutlineInEachQuarterOnWhite();
    void cutLinesAreLightGreyAndCrossNoSymbol();
    void pageEdgesAreWhite();
    void isTheSameWhenWrittenLaterElsewhere();

private:
    QString pdfPath;
    QImage page;
};

void TestCard::initTestCase_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSize>("points");
    QTest::newRow("The A4 card is 595 x 842 points") << "a4" << QSize(595, 842);
    QTest::newRow("The US Letter card is 612 x 792 points") << "letter" << QSize(612, 792);
}

void TestCard::init()
{
    QFETCH_GLOBAL(QString, paper);
    pdfPath = QStringLiteral(PIKTO_CARD_DIR "/pikto-card-%1.pdf").arg(paper);
    page = renderPdfPages(pdfPath, pointsPerInch).value(0);
    QVERIFY2(!page.isNull(), qPrintable(pdfPath));
}

void TestCard::isOnePageOfItsPaperSize()
{
    QFETCH_GLOBAL(QSize, points);
    const PdfInfo info = readPdfInfo(pdfPath);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.points, points);
    QCOMPARE(page.size(), points);
}

void TestCard::showsALargeDarkOutlineInEachQuarterOnWhite()
{
    const int quarterWidth = page.width() / 2;
    const int quarterHeight = page.height() / 2;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QRect area(quarter % 2 * quarterWidth, quarter / 2 * quarterHeight, quarterWidth,
                         quarterHeight);
        const QByteArray where = "quarter " + QByteArray::number(quarter + 1);

        // Every symbol is an outline that its middle row crosses on both sides.
        const int y = area.center().y();
        int firstDark = area.right();
        int lastDark = area.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (grey(page, x, y) < darkBelow) {
                firstDark = std::min(firstDark, x);
                lastDark = std::max(lastDark, x);
            }
        }
        QVERIFY2(lastDark - firstDark >= quarterWidth / 2, where);

        int white = 0;
        for (int yy = area.top(); yy <= area.bottom(); ++yy)
            for (int x = area.left(); x <= area.right(); ++x)
                white += grey(page, x, yy) >= whiteFrom;
        QVERIFY2(white * 3 >= area.width() * area.height() * 2, where);
    }
}

void TestCard::cutLinesAreLightGreyAndCrossNoSymbol()
{
    // Near the middle of the page, one full column and one full row are light
    // grey over most of their length and nowhere dark. The caption, centred
    // in the bottom inch, is left out.
    const QRect body(0, 0, page.width(), page.height() - pointsPerInch);
    const auto isCutLine = [&](QPoint from, QPoint step, int length) {
        const LineInk ink = inkAlong(page, from, step, length);
        return ink.dark == 0 && ink.grey * 10 >= length * 6;
    };
    bool vertical = false;
    bool horizontal = false;
    for (int offset = -pointsPerInch / 2; offset <= pointsPerInch / 2; ++offset) {
        vertical =
            vertical || isCutLine({body.center().x() + offset, body.top()}, {0, 1}, body.height());
        horizontal = horizontal ||
                     isCutLine({body.left(), page.height() / 2 + offset}, {1, 0}, body.width());
    }
    QVERIFY(vertical);
    QVERIFY(horizontal);
}

void TestCard::pageEdgesAreWhite()
{
    // A band of 0.4 inch all round, corners included, is left blank for the
    // printer.
    const int band = pointsPerInch * 4 / 10;
    const QRect inside = page.rect().adjusted(band, band, -band, -band);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!inside.contains(x, y) && grey(page, x, y) < whiteFrom)
                QFAIL(qPrintable(QStringLiteral("Ink at (%1, %2)").arg(x).arg(y)));
}

void TestCard::isTheSameWhenWrittenLaterElsewhere()
{
    QFETCH_GLOBAL(QString, paper);
    QFile built(pdfPath);
    QVERIFY(built.open(QIODevice::ReadOnly));
    QVERIFY(writtenAgainLaterElsewhere(pdfPath, {paper}) == built.readAll());
}

QTEST_GUILESS_MAIN(TestCard)
#include "tst_card.moc"

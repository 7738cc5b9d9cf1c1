// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice chart as the build writes it: three pages per paper format,
// what they show once rendered by Poppler, and bytes that depend neither on
// when nor on where the chart was written.

#include "cardtool.h"
#include "popplertools.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

// Fine enough that the smallest line's outline renders dark.
constexpr int dotsPerInch = 300;
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;
constexpr int darkBelow = 100;
constexpr int whiteFrom = 250;
constexpr int sheetCount = 3;
constexpr int lineCount = 7;

int grey(const QImage &image, int x, int y) { return image.constScanLine(y)[x]; }

using Run = std::pair<int, int>;

// The runs of consecutive values from from to to - 1 for which holds is true,
// each as its first and last value.
template <typename Predicate> QList<Run> runs(int from, int to, Predicate holds)
{
    QList<Run> found;
    for (int i = from; i < to; ++i) {
        if (!holds(i))
            continue;
        if (!found.isEmpty() && found.last().second == i - 1)
            found.last().second = i;
        else
            found.append({i, i});
    }
    return found;
}

bool anyIn(const QImage &image, int x0, int x1, int y0, int y1, int below)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (grey(image, x, y) < below)
                return true;
        }
    }
    return false;
}

// Whether the cross-reference table, which the last startxref points at, gives
// for every object in use the byte offset at which that object begins. Poppler
// quietly finds objects whose offsets are wrong, so it cannot tell.
bool crossReferencesHold(const QByteArray &pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    QList<QByteArray> tail = pdf.mid(startxref).split('\n');
    const qsizetype table = tail.value(1).trimmed().toLongLong();
    QList<QByteArray> lines = pdf.mid(table).split('\n');
    if (startxref < 0 || lines.value(0) != "xref" || !lines.value(1).startsWith("0 "))
        return false;
    const int count = lines.value(1).mid(2).trimmed().toInt();
    for (int object = 1; object < count; ++object) {
        const QList<QByteArray> entry = lines.value(2 + object).split(' ');
        if (entry.value(2) != "n")
            continue;
        const QByteArray header = QByteArray::number(object) + " 0 obj";
        if (pdf.mid(entry.value(0).toLongLong(), header.size()) != header)
            return false;
    }
    return count > 1;
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void isThreePagesOfItsPaperSizeReadWithoutComplaint();
    void linesOfSixShrinkByFourFifthsFromFourteenMillimetres();
    void lineNumbersAreGreyAtTheSideOfTheirLines();
    void footerSaysInEnglishAndPolishThatItIsForPracticeOnly();
    void noTwoSheetsLookAlike();
    void pageEdgesAreWhite();
    void isUndatedSoundAndTheSameWhenWrittenLaterElsewhere();

private:
    // Bands of the page, in pixels: the symbols between an inch from the
    // left and half an inch from the right, above the bottom inch that holds
    // the footer; the line numbers in the inch at the left.
    QRect symbolArea(const QImage &page) const;
    QRect numberArea(const QImage &page) const;
    // The rows of the page that hold dark ink in the symbol area, one run a line.
    QList<Run> lineBands(const QImage &page) const;

    QString pdfPath;
    QString renderedPath;
    QList<QImage> pages;
};

void TestChart::initTestCase_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSize>("points");
    QTest::newRow("The A4 chart is three pages of 595 x 842 points") << "a4" << QSize(595, 842);
    QTest::newRow("The US Letter chart is three pages of 612 x 792 points")
        << "letter" << QSize(612, 792);
}

void TestChart::init()
{
    QFETCH_GLOBAL(QString, paper);
    pdfPath = QStringLiteral(PIKTO_CARD_DIR "/pikto-chart-%1.pdf").arg(paper);
    // Rendering is the slow part; each file is rendered once.
    if (renderedPath != pdfPath) {
        pages = renderPdfPages(pdfPath, dotsPerInch);
        renderedPath = pdfPath;
    }
    QCOMPARE(pages.size(), sheetCount);
}

QRect TestChart::symbolArea(const QImage &page) const
{
    return QRect(QPoint(dotsPerInch, dotsPerInch / 2),
                 QPoint(page.width() - dotsPerInch / 2, page.height() - dotsPerInch));
}

QRect TestChart::numberArea(const QImage &page) const
{
    return QRect(QPoint(0, 0), QPoint(dotsPerInch - 1, page.height() - dotsPerInch));
}

QList<Run> TestChart::lineBands(const QImage &page) const
{
    const QRect area = symbolArea(page);
    return runs(area.top(), area.bottom() + 1,
                [&](int y) { return anyIn(page, area.left(), area.right(), y, y, darkBelow); });
}

void TestChart::isThreePagesOfItsPaperSizeReadWithoutComplaint()
{
    QFETCH_GLOBAL(QSize, points);
    const PdfInfo info = readPdfInfo(pdfPath);
    QCOMPARE(info.pages, sheetCount);
    QCOMPARE(info.points, points);
    QCOMPARE(info.complaints, QString());
}

void TestChart::linesOfSixShrinkByFourFifthsFromFourteenMillimetres()
{
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QImage &page = pages[p];
        const QRect area = symbolArea(page);
        const QList<Run> bands = lineBands(page);
        QCOMPARE(bands.size(), lineCount);

        double expected = 14;
        for (const Run &band : bands) {
            const QList<Run> symbols = runs(area.left(), area.right() + 1, [&](int x) {
                return anyIn(page, x, x, band.first, band.second, darkBelow);
            });
            const QByteArray where =
                "page " + QByteArray::number(p + 1) + ", line at " + QByteArray::number(band.first);
            QVERIFY2(symbols.size() == 6, where);

            // Each symbol is centred in its square to within a few units of
            // 338, and the squares of a line stand two sizes apart, so the
            // centres give the size better than any one outline does.
            QList<double> centres;
            for (const Run &symbol : symbols)
                centres << (symbol.first + symbol.second) / 2.0;
            const double size = (centres.last() - centres.first()) / 10;
            QVERIFY2(std::abs(size / dotsPerMillimetre / expected - 1) < 0.01,
                     where + ": " + QByteArray::number(size / dotsPerMillimetre) + " mm");
            for (qsizetype i = 1; i < centres.size(); ++i)
                QVERIFY2(std::abs((centres[i] - centres[i - 1]) / (2 * size) - 1) < 0.03, where);
            expected *= 0.8;
        }
    }
}

void TestChart::lineNumbersAreGreyAtTheSideOfTheirLines()
{
    for (const QImage &page : pages) {
        const QRect area = numberArea(page);
        QVERIFY(!anyIn(page, area.left(), area.right(), area.top(), area.bottom(), darkBelow));
        const QList<Run> numbers = runs(area.top(), area.bottom() + 1, [&](int y) {
            return anyIn(page, area.left(), area.right(), y, y, whiteFrom);
        });
        const QList<Run> bands = lineBands(page);
        QCOMPARE(numbers.size(), bands.size());
        for (qsizetype l = 0; l < bands.size(); ++l) {
            const int middle = (numbers[l].first + numbers[l].second) / 2;
            QVERIFY(bands[l].first <= middle && middle <= bands[l].second);
        }
    }
}

void TestChart::footerSaysInEnglishAndPolishThatItIsForPracticeOnly()
{
    for (int page = 1; page <= sheetCount; ++page) {
        const QString text = pdfPageText(pdfPath, page).simplified();
        for (const QString &expected :
             {QStringLiteral("Practice only, does not measure eyesight."),
              QStringLiteral("Print at 100 %, hold at 40 or 100 cm"),
              QStringLiteral("the child shows it on the card"),
              QStringLiteral("Tylko do \u0107wicze\u0144, nie bada wzroku."),
              QStringLiteral("dziecko pokazuje go na karcie")})
            QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("logMAR"), Qt::CaseInsensitive), qPrintable(text));
    }
}

void TestChart::noTwoSheetsLookAlike()
{
    for (qsizetype a = 0; a < pages.size(); ++a) {
        for (qsizetype b = a + 1; b < pages.size(); ++b)
            QVERIFY(pages[a] != pages[b]);
    }
}

void TestChart::pageEdgesAreWhite()
{
    // A band of 0.4 inch all round, corners included, is left blank for the
    // printer.
    const int band = dotsPerInch * 4 / 10;
    for (const QImage &page : pages) {
        const QRect inside = page.rect().adjusted(band, band, -band, -band);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (!inside.contains(x, y) && grey(page, x, y) < whiteFrom)
                    QFAIL(qPrintable(QStringLiteral("Ink at (%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

void TestChart::isUndatedSoundAndTheSameWhenWrittenLaterElsewhere()
{
    QFETCH_GLOBAL(QString, paper);
    QFile built(pdfPath);
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray bytes = built.readAll();
    QVERIFY(!bytes.contains("CreationDate"));
    QVERIFY(!bytes.contains("ModDate"));
    QVERIFY(crossReferencesHold(bytes));

    QVERIFY(writtenAgainLaterElsewhere(pdfPath, {QStringLiteral("--chart"), paper}) == bytes);
}

QTEST_GUILESS_MAIN(TestChart)
#include "tst_chart.moc"

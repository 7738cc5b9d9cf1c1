// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed card as the build writes it: one PDF page per paper format, and
// what that page shows once rendered by Poppler.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// pdftoppm renders at one pixel per point.
constexpr int pointsPerInch = 72;
constexpr int darkBelow = 100;
constexpr int whiteFrom = 250;

QString runTool(const QString &program, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage renderPage(const QString &pdfPath, const QTemporaryDir &dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral(PIKTO_PDFTOPPM),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(pointsPerInch),
             QStringLiteral("-singlefile"), pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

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
    void writingAgainGivesTheSameBytes();

private:
    QTemporaryDir dir;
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
    QVERIFY(dir.isValid());
    pdfPath = QStringLiteral(PIKTO_CARD_DIR "/pikto-card-%1.pdf").arg(paper);
    page = renderPage(pdfPath, dir);
    QVERIFY2(!page.isNull(), qPrintable(pdfPath));
}

void TestCard::isOnePageOfItsPaperSize()
{
    QFETCH_GLOBAL(QSize, points);
    const QString info = runTool(QStringLiteral(PIKTO_PDFINFO), {pdfPath});
    QVERIFY2(!info.isEmpty(), "pdfinfo cannot parse the card");

    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(info);
    QVERIFY(pages.hasMatch());
    QCOMPARE(pages.captured(1).toInt(), 1);

    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(info);
    QVERIFY(size.hasMatch());
    QCOMPARE(qRound(size.captured(1).toDouble()), points.width());
    QCOMPARE(qRound(size.captured(2).toDouble()), points.height());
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

void TestCard::writingAgainGivesTheSameBytes()
{
    QFETCH_GLOBAL(QString, paper);
    // Another time and another time zone than the build's: anything of the
    // moment of writing that the PDF kept would differ.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("PIKTO-13"));
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QStringList arguments{paper, again};
    for (const char *name : {"circle", "square", "house", "apple"})
        arguments << QStringLiteral(PIKTO_SYMBOL_DIR "/%1.svg").arg(QLatin1String(name));
    runTool(QStringLiteral(PIKTO_CARD_TOOL), arguments, environment);

    QFile built(pdfPath);
    QFile written(again);
    QVERIFY(built.open(QIODevice::ReadOnly));
    QVERIFY2(written.open(QIODevice::ReadOnly), "the card tool wrote nothing");
    QVERIFY(built.readAll() == written.readAll());
}

QTEST_GUILESS_MAIN(TestCard)
#include "tst_card.moc"

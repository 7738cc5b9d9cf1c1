// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four symbol pictures as the executable carries them: PNGs of
// 338 x 338 pixels, 8-bit RGBA, grey, opaque white field and black outline.

#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdint>

namespace {

// Checks the embedded symbol PNGs from the outside in: that the resource exists, that its header
// bytes declare the expected format, that its pixels are all grey, and that chosen points have the
// exact ink. The first three tests run once for each name in the shared symbol list, while the
// last has its own table of points worked out from each outline's measurements. Each test opens
// the resource for itself, so none depends on another having run.
constexpr int pictureSize = 338;
const QStringList symbolNames = {"circle", "square", "house", "apple"};

QString resourcePath(const QString &symbol) { return ":/symbols/" + symbol + ".png"; }

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    // Shifts the earlier bytes up and adds the next below: 00 00 01 52 gives 1, then 1 * 256 + 82
    // = 338. The cast matters where char is signed, as a byte from 0x80 up would otherwise set all
    // the higher bits. The caller must make sure that four bytes follow from at.
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

enum class Ink
{
    Black,
    White
};

void addEachSymbol()
{
    QTest::addColumn<QString>("symbol");
    for (const QString &symbol : symbolNames)
        QTest::newRow(qPrintable(symbol)) << symbol;
}

} // namespace

// Lets a test data column hold an Ink. The macro has to stand outside any namespace, hence its
// place after the unnamed one.
Q_DECLARE_METATYPE(Ink)

class TestSymbolPictures : public QObject
{
    Q_OBJECT

private slots:
    void isEmbedded_data() { addEachSymbol(); }
    void isEmbedded();
    void isAn8BitRgbaPngNotInterlaced_data() { addEachSymbol(); }
    void isAn8BitRgbaPngNotInterlaced();
    void isGreyWithNoTransparentPixel_data() { addEachSymbol(); }
    void isGreyWithNoTransparentPixel();
    void keyPixelsAreBlackOrWhite_data();
    void keyPixelsAreBlackOrWhite();
};

void TestSymbolPictures::isEmbedded()
{
    QFETCH(QString, symbol);
    QVERIFY2(QFile::exists(resourcePath(symbol)), qPrintable(resourcePath(symbol)));
}

void TestSymbolPictures::isAn8BitRgbaPngNotInterlaced()
{
    QFETCH(QString, symbol);
    QFile file(resourcePath(symbol));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 8 bytes of signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of data and 4 of
    // checksum. The size check below keeps the later reads, up to offset 28, within the array.
    const QByteArray bytes = file.read(33);
    QCOMPARE(bytes.size(), 33);

    // The signature, then the IHDR chunk: length 13, type, width, height,
    // bit depth, colour type, compression, filter, interlace.
    QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(bigEndian32(bytes, 8), 13u);
    QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(bigEndian32(bytes, 16), quint32(pictureSize));
    QCOMPARE(bigEndian32(bytes, 20), quint32(pictureSize));
    QCOMPARE(int(bytes.at(24)), 8); // bits per channel
    QCOMPARE(int(bytes.at(25)), 6); // red, green, blue and alpha
    QCOMPARE(int(bytes.at(28)), 0); // not interlaced
}

void TestSymbolPictures::isGreyWithNoTransparentPixel()
{
    QFETCH(QString, symbol);
    const QImage image(resourcePath(symbol));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(pictureSize, pictureSize));
    QVERIFY(image.hasAlphaChannel());

    // Gives one known layout, whatever format the PNG reader chose.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Only an alpha of 0 fails, so a partly transparent grey such as #80404040 passes,
            // while #ff404140 does not. The first bad pixel ends the test, shown as alpha, red,
            // green and blue.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel) || qAlpha(pixel) == 0)
                QFAIL(qPrintable(
                    QString("pixel (%1, %2) is #%3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'))));
        }
    }
}

void TestSymbolPictures::keyPixelsAreBlackOrWhite_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Ink>("ink");

    // Puts the symbol and the point into the row's name, such as "circle: ring right (291, 168)",
    // so that a failure tells where to look.
    const auto add = [](const char *what, const QString &symbol, QPoint at, Ink ink) {
        QTest::addRow("%s: %s (%d, %d)", qPrintable(symbol), what, at.x(), at.y())
            << symbol << at << ink;
    };
    using enum Ink;

    // Ring centred at (167, 168), radii 138 and 110.
    add("ring right", "circle", {167 + 124, 168}, Black);
    // 124 is midway between the radii 110 and 138, so the four ring points lie in the middle of
    // the stroke, clear of its softened edges.
    add("ring left", "circle", {167 - 124, 168}, Black);
    add("ring top", "circle", {167, 168 - 124}, Black);
    add("ring bottom", "circle", {167, 168 + 124}, Black);
    add("centre", "circle", {167, 168}, White);
    add("inside the ring", "circle", {167, 75}, White);
    add("corner", "circle", {5, 5}, White);
    add("margin above", "circle", {167, 20}, White);
    // 108 right and 108 down is about 153 from the centre, beyond the radius of 138 but still
    // inside the square around the ring.
    add("outside the ring, diagonally", "circle", {275, 276}, White);

    // Outer edges x 32/306, y 31/305; inner edges x 60/278, y 59/277.
    add("left side", "square", {46, 168}, Black);
    add("right side", "square", {292, 168}, Black);
    add("top side", "square", {168, 45}, Black);
    add("bottom side", "square", {168, 291}, Black);
    // Three pixels in from both outer edges. A corner rounded at 14, half the stroke's width,
    // would leave this point white.
    add("sharp outer corner, top left", "square", {35, 34}, Black);
    add("sharp outer corner, bottom right", "square", {302, 301}, Black);
    add("centre", "square", {168, 168}, White);
    add("sharp inner corner", "square", {64, 63}, White);
    add("corner", "square", {5, 5}, White);
    add("margin left", "square", {15, 168}, White);
    add("margin below", "square", {168, 320}, White);

    // Walls x 32-59 and 281-308, floor y 273-300, roof from the apex (173, 38)
    // to (7, 140) and (331, 140), 33 thick measured vertically.
    add("left wall", "house", {45, 220}, Black);
    add("right wall", "house", {294, 220}, Black);
    add("floor", "house", {170, 286}, Black);
    add("roof at the apex", "house", {173, 54}, Black);
    // The roof falls 102 over 166 pixels on this side, so at x 100 its top is near y 83 and its
    // underside near 116; 99 is midway.
    add("left roof slope", "house", {100, 99}, Black);
    add("right roof slope", "house", {250, 104}, Black);
    add("left overhang", "house", {19, 136}, Black);
    add("right overhang", "house", {320, 136}, Black);
    add("inside", "house", {170, 200}, White);
    add("under the inner apex", "house", {173, 100}, White);
    add("no line under the roof", "house", {170, 145}, White);
    // At x 19 the roof's top is near y 133, and 33 of thickness would reach 166. White at 144 and
    // black at 136 show that the overhang is cut off level at 140.
    add("under the left overhang", "house", {19, 144}, White);
    add("under the right overhang", "house", {320, 144}, White);
    add("above the apex", "house", {173, 20}, White);
    add("below the floor", "house", {170, 320}, White);
    add("corner", "house", {5, 5}, White);

    // Outline between x 28 and 307 and y 23 and 305, stroke 28.
    add("left side at the widest", "apple", {42, 135}, Black);
    add("right side at the widest", "apple", {293, 135}, Black);
    add("top of the left lobe", "apple", {110, 49}, Black);
    add("top of the right lobe", "apple", {230, 37}, Black);
    add("notch", "apple", {163, 100}, Black);
    add("left bulge at the bottom", "apple", {125, 291}, Black);
    add("right bulge at the bottom", "apple", {215, 285}, Black);
    add("dimple", "apple", {165, 274}, Black);
    add("inside", "apple", {165, 180}, White);
    add("above the notch", "apple", {163, 50}, White);
    add("inside above the dimple", "apple", {165, 250}, White);
    // Still above the outline's lowest edge at 305, so white here shows that the bottom curves up
    // between the two bulges.
    add("below the dimple", "apple", {165, 298}, White);
    add("left of the widest", "apple", {10, 135}, White);
    add("right of the widest", "apple", {325, 135}, White);
    add("below", "apple", {165, 320}, White);
    add("corner", "apple", {5, 5}, White);
}

void TestSymbolPictures::keyPixelsAreBlackOrWhite()
{
    QFETCH(QString, symbol);
    QFETCH(QPoint, at);
    QFETCH(Ink, ink);

    const QImage image(resourcePath(symbol));
    QVERIFY(!image.isNull());
    const QRgb wanted = ink == Ink::Black ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255);
    // Compared exactly, alpha included, and as hex text so that a failure reads as colours, such
    // as ff000000 against ffffffff.
    QCOMPARE(QString::number(image.pixel(at), 16), QString::number(wanted, 16));
}

// No GUI application is needed, as QImage, unlike QPixmap, works without one.
QTEST_GUILESS_MAIN(TestSymbolPictures)
#include "tst_symbolpictures.moc"

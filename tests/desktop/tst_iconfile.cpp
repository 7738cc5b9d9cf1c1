// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

using IntList = QList<int>;

namespace {

// One image of an icon file as its directory lists it.
struct IconEntry
{
    // One unsigned byte in the file, so 256 does not fit and appears here as 0.
    int storedWidth;
    int storedHeight;
    int colourCount;
    int planes;
    int bitsPerPixel;
    // A copy of the image's own bytes: either a whole PNG file or a bitmap that starts with its 40
    // byte header.
    QByteArray data;
};

// Three words: a reserved 0, the type, which is 1 for icons, and the number of images.
constexpr qsizetype directoryHeaderSize = 6;
// Four single bytes, two words and two double words: 4 + 4 + 8 = 16.
constexpr qsizetype directoryEntrySize = 16;
constexpr qsizetype bitmapHeaderSize = 40;
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// Does not check the range: the caller must make sure that two bytes exist at this offset. The
// offset need not be aligned.
quint16 word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 dword(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// A file that cannot be opened gives an empty array, which iconEntries() turns into an empty list,
// so the tests fail on their size checks.
QByteArray resourceContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the directory of an icon file; an empty list when it is none.
QList<IconEntry> iconEntries(const QByteArray &file)
{
    // The size is tested first, so the two reads after it stay inside the array.
    if (file.size() < directoryHeaderSize || word(file, 0) != 0 || word(file, 2) != 1)
        return {};
    const int count = word(file, 4);
    QList<IconEntry> entries;
    for (int index = 0; index < count; ++index) {
        const qsizetype at = directoryHeaderSize + index * directoryEntrySize;
        // A directory cut short gives an empty list and not the entries read so far. The first
        // entry, for example, needs 6 + 16 = 22 bytes.
        if (at + directoryEntrySize > file.size())
            return {};
        const quint32 size = dword(file, at + 8);
        const quint32 offset = dword(file, at + 12);
        // Added in 64 bits because a 32 bit sum could wrap: offset 0xFFFFFFF0 plus size 0x20 would
        // become 0x10 and pass.
        if (qint64(offset) + size > file.size())
            return {};
        // The values follow the order of the fields in IconEntry. Without quint8 a byte of 128
        // could be read as -128, as char may be signed.
        entries.append({quint8(file[at]), quint8(file[at + 1]), quint8(file[at + 2]),
                        word(file, at + 4), word(file, at + 6), file.sliced(offset, size)});
    }
    return entries;
}

// One bit per pixel, with rows padded to 32 bits: an edge of 16 takes 4 bytes, an edge of 48 takes
// (48 + 31) / 32 = 2 groups, so 8 bytes.
int maskRowBytes(int edge) { return (edge + 31) / 32 * 4; }

// The mask bit of pixel (x, y), y counted from the top; mask rows run bottom-up.
bool maskBit(const QByteArray &bitmap, int edge, int x, int y)
{
    // The mask follows the colour rows at four bytes per pixel: for an edge of 16 it starts at 40
    // + 1024 = 1064.
    const qsizetype maskStart = bitmapHeaderSize + qsizetype(edge) * edge * 4;
    const qsizetype row = maskStart + qsizetype(edge - 1 - y) * maskRowBytes(edge);
    // The leftmost pixel is the highest bit: x = 10 is in byte 1 under 0x80 >> 2 = 0x20.
    return quint8(bitmap[row + x / 8]) & (0x80 >> (x % 8));
}

// Colour rows also run bottom-up, and alpha is the last of a pixel's four bytes. With an edge of
// 16, pixel (0, 15) is stored first and has its alpha at 40 + 3 = 43.
int alpha(const QByteArray &bitmap, int edge, int x, int y)
{
    return quint8(bitmap[bitmapHeaderSize + (qsizetype(edge - 1 - y) * edge + x) * 4 + 3]);
}

// Every image of an icon file as Qt's own reader decodes it.
QList<QImage> qtImages(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> images;
    // A failed jump ends the loop and leaves the list short, which the callers' checks notice. The
    // common format lets pixels of PNG and bitmap images be compared directly.
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index)
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

// Shared by the two tests that walk all the files. The edges stand in directory order, and other
// tests rely on it when they pick images of the application icon by index.
void addIconFiles()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<IntList>("edges");
    QTest::newRow("the application icon holds six sizes, largest first")
        << ":/icons/pikto.ico" << IntList{256, 128, 64, 48, 32, 16};
    QTest::newRow("the main window icon holds one small image")
        << ":/icons/mainwindow.ico" << IntList{16};
    QTest::newRow("the help window icon holds one small image")
        << ":/icons/helpwindow.ico" << IntList{16};
}

} // namespace

// Checks the icon resources in two independent ways: iconEntries() takes the file apart byte by
// byte, and qtImages() lets Qt decode it. The first shows how the images are stored, the second
// that they can be read and show the same picture. The tests share no state, and each reads its
// file again.
class TestIconFile : public QObject
{
    Q_OBJECT

private slots:
    void directoryListsTheImages_data();
    void directoryListsTheImages();
    void qtReadsEveryImage_data();
    void qtReadsEveryImage();
    void largestImageIsABarePng();
    void bitmapsCarryTheirMasks_data();
    void bitmapsCarryTheirMasks();
    void everySizeShowsTheSamePicture_data();
    void everySizeShowsTheSamePicture();
};

void TestIconFile::directoryListsTheImages_data() { addIconFiles(); }

void TestIconFile::directoryListsTheImages()
{
    QFETCH(QString, path);
    QFETCH(IntList, edges);
    const QList<IconEntry> entries = iconEntries(resourceContents(path));
    QCOMPARE(entries.size(), edges.size());
    for (int index = 0; index < edges.size(); ++index) {
        const IconEntry &entry = entries.at(index);
        // The directory keeps one byte per edge; 256 is stored as 0.
        QCOMPARE(entry.storedWidth, edges.at(index) % 256);
        QCOMPARE(entry.storedHeight, edges.at(index) % 256);
        QCOMPARE(entry.colourCount, 0);
        QCOMPARE(entry.planes, 1);
        QCOMPARE(entry.bitsPerPixel, 32);
    }
}

void TestIconFile::qtReadsEveryImage_data() { addIconFiles(); }

void TestIconFile::qtReadsEveryImage()
{
    QFETCH(QString, path);
    QFETCH(IntList, edges);
    IntList read;
    for (const QImage &image : qtImages(path)) {
        QCOMPARE(image.width(), image.height());
        read.append(image.width());
    }
    QCOMPARE(read, edges);
}

void TestIconFile::largestImageIsABarePng()
{
    const QList<IconEntry> entries = iconEntries(resourceContents(":/icons/pikto.ico"));
    QVERIFY(!entries.isEmpty());
    const QByteArray png = entries.first().data;
    QVERIFY(png.startsWith(pngSignature));

    QByteArrayList chunkTypes;
    QByteArray header;
    // A chunk is a length, a type, the data and a checksum, so 12 bytes surround the data. The
    // first one starts at 8; with 13 bytes of data the next one starts at 33.
    for (qsizetype at = pngSignature.size(); at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.sliced(at + 4, 4);
        // Image data may be split over several IDAT chunks in a row.
        if (chunkTypes.isEmpty() || chunkTypes.last() != type)
            chunkTypes.append(type);
        if (type == "IHDR")
            header = png.sliced(at + 8, length);
        at += 12 + length;
    }
    // The exact list makes the PNG bare: any further chunk, such as one with text or a colour
    // profile, fails here.
    QCOMPARE(chunkTypes, QByteArrayList({"IHDR", "IDAT", "IEND"}));

    QCOMPARE(header.size(), 13);
    QCOMPARE(qFromBigEndian<quint32>(header.constData()), 256u);
    QCOMPARE(qFromBigEndian<quint32>(header.constData() + 4), 256u);
    QCOMPARE(int(header[8]), 8);  // bits per channel
    QCOMPARE(int(header[9]), 6);  // red, green, blue and alpha
    QCOMPARE(int(header[12]), 0); // not interlaced
}

// The index is the place in the directory. Index 0 of the application icon has no row, because
// that image is a PNG and has no mask.
void TestIconFile::bitmapsCarryTheirMasks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("maskFollowsAlpha");
    const QString appIcon(":/icons/pikto.ico");
    QTest::newRow("the 128 pixel image masks exactly its clear pixels")
        << appIcon << 1 << 128 << true;
    QTest::newRow("the 64 pixel image masks exactly its clear pixels")
        << appIcon << 2 << 64 << true;
    QTest::newRow("the 48 pixel image masks exactly its clear pixels")
        << appIcon << 3 << 48 << true;
    QTest::newRow("the 32 pixel image masks exactly its clear pixels")
        << appIcon << 4 << 32 << true;
    QTest::newRow("the 16 pixel image masks exactly its clear pixels")
        << appIcon << 5 << 16 << true;
    QTest::newRow("the main window icon leaves its mask clear")
        << ":/icons/mainwindow.ico" << 0 << 16 << false;
    QTest::newRow("the help window icon leaves its mask clear")
        << ":/icons/helpwindow.ico" << 0 << 16 << false;
}

void TestIconFile::bitmapsCarryTheirMasks()
{
    QFETCH(QString, path);
    QFETCH(int, index);
    QFETCH(int, edge);
    QFETCH(bool, maskFollowsAlpha);
    const QList<IconEntry> entries = iconEntries(resourceContents(path));
    QVERIFY(index < entries.size());
    const QByteArray bitmap = entries.at(index).data;

    // Checked before any field is read, so the offsets used below stay inside the data. For an
    // edge of 16 the sum is 40 + 1024 + 64 = 1128.
    QCOMPARE(bitmap.size(), bitmapHeaderSize + edge * edge * 4 + maskRowBytes(edge) * edge);
    QCOMPARE(dword(bitmap, 0), quint32(bitmapHeaderSize));
    QCOMPARE(dword(bitmap, 4), quint32(edge));
    // The height counts the colour rows and the mask rows.
    QCOMPARE(dword(bitmap, 8), quint32(2 * edge));
    QCOMPARE(word(bitmap, 12), 1);
    QCOMPARE(word(bitmap, 14), 32);
    QCOMPARE(dword(bitmap, 16), 0u); // uncompressed

    int clearPixels = 0;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            const bool clear = alpha(bitmap, edge, x, y) == 0;
            clearPixels += clear;
            // With maskFollowsAlpha the bit must be set exactly where alpha is 0; without it the
            // bit must be clear at every pixel, even the transparent ones.
            QCOMPARE(maskBit(bitmap, edge, x, y), maskFollowsAlpha && clear);
        }
    }
    // Without clear pixels the mask would say nothing.
    QVERIFY(clearPixels > 0);
}

void TestIconFile::everySizeShowsTheSamePicture_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("the 128 pixel image") << 1;
    QTest::newRow("the 64 pixel image") << 2;
    QTest::newRow("the 48 pixel image") << 3;
    QTest::newRow("the 32 pixel image") << 4;
    QTest::newRow("the 16 pixel image") << 5;
}

// Each size is rendered on its own, so it differs from a scaled copy of the
// largest only by the smoothing of edges; a flipped or colour-swapped image
// differs by far more.
void TestIconFile::everySizeShowsTheSamePicture()
{
    QFETCH(int, index);
    const QList<QImage> images = qtImages(":/icons/pikto.ico");
    // The indexes start at 1, so passing this also means that the list has a first image to scale
    // from.
    QVERIFY(index < images.size());
    const QImage &image = images.at(index);
    const QImage reference =
        images.first().scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                          qAbs(qBlue(a) - qBlue(b)) + qAbs(qAlpha(a) - qAlpha(b));
        }
    }
    // Averages over pixels and the four channels, on a scale from 0 to 255. The 16 pixel image has
    // 16 * 16 * 4 = 1024 values, so its differences must add up to less than 12288.
    const double meanPerChannel = double(difference) / (image.width() * image.height() * 4);
    QVERIFY2(meanPerChannel < 12, qPrintable(QString::number(meanPerChannel)));
}

// Decoding into QImage needs no window system, so this test runs with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestIconFile)
#include "tst_iconfile.moc"

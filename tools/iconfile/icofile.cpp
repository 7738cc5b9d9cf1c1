// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icofile.h"

#include "barepng.h"

#include <QtEndian>

namespace {

// Sizes of the little-endian records of the format.
constexpr quint32 directoryHeaderSize = 6;
constexpr quint32 directoryEntrySize = 16;
constexpr quint32 bitmapHeaderSize = 40;

// The directory stores edges as one byte; 0 means 256.
constexpr int largestBitmapEdge = 255;

// Writes the low byte first on every machine. The type of value sets how many bytes go out, so
// callers use the two fixed-width wrappers below.
template <typename Word> void append(QByteArray &out, Word value)
{
    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

void append16(QByteArray &out, quint16 value) { append(out, value); }

void append32(QByteArray &out, quint32 value) { append(out, value); }

// Rows of the AND mask are padded to whole 32-bit words.
int maskRowBytes(int width) { return (width + 31) / 32 * 4; }

// Expects a square image in Format_ARGB32, since rows are read as plain QRgb values. An edge of 16
// gives 40 header bytes, 1024 pixel bytes and 64 mask bytes, 1128 in all.
QByteArray bitmapImage(const QImage &image, AndMask mask)
{
    const int edge = image.width();
    const quint32 pixelBytes = edge * edge * 4;
    const quint32 maskBytes = maskRowBytes(edge) * edge;

    QByteArray out;
    append32(out, bitmapHeaderSize);
    append32(out, edge);
    // The height counts the colour rows and the mask rows together.
    append32(out, edge * 2);
    append16(out, 1);
    append16(out, 32);
    append32(out, 0);
    append32(out, pixelBytes + maskBytes);
    // These last fields stay zero but must be written: they fill the header up to the 40 bytes
    // announced in its first field.
    append32(out, 0);
    append32(out, 0);
    append32(out, 0);
    append32(out, 0);

    // The mask starts all clear, so AndMask::Clear needs no further work.
    QByteArray maskBits(maskBytes, '\0');
    for (int y = edge - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Mask rows run bottom-up like the pixel rows: the image's last row goes into mask row 0.
        char *maskRow = maskBits.data() + (edge - 1 - y) * maskRowBytes(edge);
        for (int x = 0; x < edge; ++x) {
            const QRgb pixel = line[x];
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
            if (mask == AndMask::FromAlpha && qAlpha(pixel) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return out + maskBits;
}

QByteArray storedImage(const QImage &image, AndMask mask)
{
    // The colour bytes are copied out as they are, so they must not be premultiplied by alpha.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    return image.width() > largestBitmapEdge ? barePng(straight) : bitmapImage(straight, mask);
}

} // namespace

QByteArray icoFile(const QList<QImage> &images, AndMask mask)
{
    QByteArray directory;
    append16(directory, 0);
    append16(directory, 1);
    append16(directory, quint16(images.size()));

    QByteArray data;
    // Image data begins after the whole directory: with two images the first lies at 6 + 2 * 16 =
    // 38, and if it takes 1128 bytes, the second lies at 1166.
    quint32 offset = directoryHeaderSize + directoryEntrySize * images.size();
    for (const QImage &image : images) {
        const QByteArray stored = storedImage(image, mask);
        // An edge of 256 becomes 0 here.
        directory.append(char(image.width() & 0xFF));
        directory.append(char(image.height() & 0xFF));
        directory.append('\0');
        directory.append('\0');
        append16(directory, 1);
        append16(directory, 32);
        append32(directory, stored.size());
        append32(directory, offset);
        offset += stored.size();
        data += stored;
    }
    return directory + data;
}

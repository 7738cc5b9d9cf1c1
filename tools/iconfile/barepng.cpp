// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "barepng.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// Encodes the image in memory with Qt's PNG writer, then walks the chunks and copies the wanted
// ones unchanged behind the signature.
constexpr qsizetype signatureLength = 8;
// Length, type and CRC around each chunk's data.
constexpr qsizetype chunkFrameLength = 12;

bool isKept(QByteArrayView type) { return type == "IHDR" || type == "IDAT" || type == "IEND"; }

} // namespace

QByteArray barePng(const QImage &image)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");

    QByteArray bare = encoded.left(signatureLength);
    for (qsizetype at = signatureLength; at + chunkFrameLength <= encoded.size();) {
        // The stored length counts the data alone: an IHDR with 13 bytes of data spans 25, which
        // takes at from 8 to 33.
        const qsizetype chunkLength =
            chunkFrameLength + qFromBigEndian<quint32>(encoded.constData() + at);
        if (isKept(QByteArrayView(encoded).sliced(at + 4, 4)))
            bare += encoded.sliced(at, chunkLength);
        at += chunkLength;
    }
    return bare;
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgimage.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Reads an SVG file, parses it and paints it onto a filled image. Each step that can fail returns
// through this helper, which stores the message if the caller wants one and yields the null image
// that callers test for.
QImage fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return {};
}

} // namespace

QImage renderSvgImage(const QString &svgPath, QSize size, const QColor &background, QString *error)
{
    // True as soon as either side is below 1.
    if (size.isEmpty())
        return fail(error, QStringLiteral("The image size %1 x %2 is empty.")
                               .arg(size.width())
                               .arg(size.height()));

    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Cannot read %1: %2").arg(svgPath, file.errorString()));
    const QByteArray contents = file.readAll();

    QSvgRenderer renderer;
    if (!renderer.load(contents) || !renderer.isValid())
        return fail(error, QStringLiteral("%1 is not a valid SVG image.").arg(svgPath));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return fail(error, QStringLiteral("Cannot allocate an image of %1 x %2 pixels.")
                               .arg(size.width())
                               .arg(size.height()));
    // A new QImage holds uninitialised pixels, so it must be filled before the drawing is blended
    // over it.
    image.fill(background);
    {
        // The inner scope ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // Callers get straight alpha, so they can read the pixels as plain QRgb values.
    return image.convertToFormat(QImage::Format_ARGB32);
}

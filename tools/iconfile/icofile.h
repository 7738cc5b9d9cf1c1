// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// What the 1-bit AND mask after each bitmap image holds.
enum class AndMask
{
    // A bit set exactly where the pixel is fully transparent, for readers
    // that ignore the alpha channel.
    FromAlpha,
    // All bits clear; the alpha channel alone says what shows.
    Clear,
};

// Builds an icon file (.ico) holding the square images in the given order.
// Images of 256 pixels are stored as PNG, the smaller ones as 32-bit
// bottom-up BGRA bitmaps followed by their AND mask. Every directory entry
// says 1 plane, 32 bits per pixel and no palette.
QByteArray icoFile(const QList<QImage> &images, AndMask mask);

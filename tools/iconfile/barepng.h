// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// Encodes image as an 8-bit RGBA, non-interlaced PNG that holds no chunks
// besides IHDR, IDAT and IEND. Icon readers are known to choke on extras
// such as the physical pixel size or text chunks that Qt's writer adds.
QByteArray barePng(const QImage &image);

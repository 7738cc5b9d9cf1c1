// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include <QApplication>
#include <QFont>

namespace platform {

void pinDefaultFontToPixels(QApplication &app)
{
    QFont font = app.font();
    if (font.pixelSize() < 0) {
        font.setPixelSize(qRound(font.pointSizeF() * 96.0 / 72.0));
        app.setFont(font);
    }
}

} // namespace platform

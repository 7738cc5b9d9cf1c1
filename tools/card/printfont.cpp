// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printfont.h"

#include <QFontInfo>

namespace {

const QString family = QStringLiteral("DejaVu Sans");
const QString style = QStringLiteral("Book");
const QString package = QStringLiteral("fonts-dejavu-core");

} // namespace

std::optional<QFont> printFont(qreal pointSize, QString *error)
{
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setStretch(QFont::Unstretched);
    font.setPointSizeF(pointSize);
    // The outlines' own widths, whatever hinting the machine's fontconfig
    // asks for, and no glyph from another font.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    // What fontconfig matched, which is another face when this one is
    // missing.
    const QFontInfo matched(font);
    if (matched.family() == family && matched.styleName() == style)
        return font;
    if (error)
        *error = QStringLiteral("The font %1 %2 is missing (the machine offers %3 %4 in its "
                                "place): install the Debian package %5.")
                     .arg(family, style, matched.family(), matched.styleName(), package);
    return std::nullopt;
}

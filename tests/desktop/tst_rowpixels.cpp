// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row as the main window draws it, pixel by pixel, against each symbol's
// PNG stretched smoothly over the slot and drawn over white: the program holds
// its pictures in a form of its own, which must not show.

#include "Pikto1.h"
#include "symbolloader.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

enum class Size
{
    Largest,
    Middle,
    Smallest
};

const char *const symbols[] = {"circle", "square", "house", "apple"};

// The PNG of a kind stretched smoothly over a slot of the size, drawn over
// white.
QImage pngOverWhite(int kind, QSize size)
{
    const QImage png(QStringLiteral(":/symbols/%1.png").arg(QLatin1String(symbols[kind - 1])));
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter(&drawn).drawImage(0, 0,
                               png.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return drawn;
}

// The first pixel that differs by more than one in a channel, or an empty
// string.
QString firstDifference(const QImage &shown, const QImage &wanted)
{
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = wanted.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                std::abs(qBlue(a) - qBlue(b)) > 1)
                return QStringLiteral("(%1, %2) shows #%3, the PNG #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a & 0xffffff, 6, 16, QChar(u'0'))
                    .arg(b & 0xffffff, 6, 16, QChar(u'0'));
        }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Size)

class TestRowPixels : public QObject
{
    Q_OBJECT

public:
    static void initMain() { testscreen::chooseUnlessTold({1920, 1080}); }

private slots:
    void init();
    void cleanup();

    void theOpeningRowShowsThePngsOverWhite();
    void everySlotShowsThePngOverWhite_data();
    void everySlotShowsThePngOverWhite();

private:
    // Whether a slot, found at its place in the window, shows the PNG of the
    // kind over white.
    void verifySlot(const SymbolView *slot, int kind);

    // As the program starts: the pictures decode on another core while the
    // first window is made.
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

// Each window is made as the program makes its own, with its pictures
// stretched on the other core for its first paint.
void TestRowPixels::init()
{
    window = std::make_unique<TPikto>(pictures);
    pictures.scaleAhead(QSize(SymbolSize, SymbolSize));
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestRowPixels::cleanup() { window.reset(); }

void TestRowPixels::verifySlot(const SymbolView *slot, int kind)
{
    const QSize slotSize(SymbolSize, SymbolSize);
    QCOMPARE(slot->size(), slotSize);
    const QImage shown = window->grab(slot->geometry()).toImage();
    QCOMPARE(shown.size(), slotSize);
    const QString difference = firstDifference(shown, pngOverWhite(kind, slotSize));
    QVERIFY2(difference.isEmpty(), qPrintable(slot->objectName() + u' ' + difference));
}

// The row that a window opens with: all four kinds, at the largest size, as
// the other core stretched them.
void TestRowPixels::theOpeningRowShowsThePngsOverWhite()
{
    QCOMPARE(SymbolSize, MaxSymbolSize);
    const auto row = RowSlots();
    for (std::size_t k = 0; k < row.size(); ++k) {
        verifySlot(row[k], CurrentRow[k]);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestRowPixels::everySlotShowsThePngOverWhite_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Size>("size");
    const struct
    {
        Size size;
        const char *words;
    } sizes[] = {{Size::Largest, "at the largest size, as the window opens"},
                 {Size::Middle, "three steps smaller"},
                 {Size::Smallest, "at the smallest size"}};
    for (const auto &size : sizes)
        for (int kind = 1; kind <= 4; ++kind)
            QTest::addRow("a row of %ss %s", symbols[kind - 1], size.words) << kind << size.size;
}

// A whole row of each kind at three sizes. Below the largest size the views
// stretch the pictures themselves, as after every size step.
void TestRowPixels::everySlotShowsThePngOverWhite()
{
    QFETCH(int, kind);
    QFETCH(Size, size);
    if (size == Size::Middle)
        for (int click = 0; click < 3; ++click)
            windowdriver::click(window->ui.Button2);
    while (size == Size::Smallest && SymbolSize > MinSymbolSize)
        windowdriver::click(window->ui.Button2);
    CurrentRow.fill(kind);
    AssignRowPictures();
    for (const SymbolView *slot : RowSlots()) {
        verifySlot(slot, kind);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestRowPixels)
#include "tst_rowpixels.moc"

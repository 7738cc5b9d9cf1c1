// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "symbolloader.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QTest>

#include <memory>

using Row = std::array<std::int32_t, 6>;

// Checks that the row's six slots show the pictures their kinds call for, through a main window
// made afresh for each test and data row. The tests write kinds into the shared CurrentRow and
// call AssignRowPictures, since a new kind has to be handed on to the slots before they are read.
// What a slot holds is then compared as an image with the PNG, with KindPicture or with a hidden
// holder, and the last test grabs the window to check what is painted.
class TestRowPictures : public QObject
{
    Q_OBJECT

public:
    static void initMain() { testscreen::chooseUnlessTold({1920, 1080}); }

private slots:
    void init();
    void cleanup();

    void everyKindHasItsPicture_data();
    void everyKindHasItsPicture();
    void slotsShowTheirKindsPictures();
    void slotsOwnTheirPictures();
    void sizeStepsKeepThePicturesAndShufflesKeepTheSlots();
    void symbolsAreDrawnWholeAtEverySize_data();
    void symbolsAreDrawnWholeAtEverySize();

private:
    // Declared before the window, which is built on it, so that it is destroyed after the window.
    // One loader serves all the tests.
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

void TestRowPictures::init()
{
    window = std::make_unique<TPikto>(pictures);
    window->showMaximized();
    // Clicks and grabs need a window that is on screen with its slots laid out. A failure here
    // makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestRowPictures::cleanup() { window.reset(); }

void TestRowPictures::everyKindHasItsPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("a circle is kind 1") << 1 << "testImg1"
                                        << "circle";
    QTest::newRow("a square is kind 2") << 2 << "testImg2"
                                        << "square";
    QTest::newRow("a house is kind 3") << 3 << "testImg3"
                                       << "house";
    QTest::newRow("an apple is kind 4") << 4 << "testImg4"
                                        << "apple";
    // Kinds outside 1 to 4 fall back to the circle, on both sides of the range.
    QTest::newRow("no kind yet shows a circle") << 0 << "testImg1"
                                                << "circle";
    QTest::newRow("a kind past the last shows a circle") << 5 << "testImg1"
                                                         << "circle";
    QTest::newRow("a negative kind shows a circle") << -1 << "testImg1"
                                                    << "circle";
}

// A kind gives the picture of its symbol, which its hidden holder carries.
void TestRowPictures::everyKindHasItsPicture()
{
    QFETCH(int, kind);
    QFETCH(QString, holder);
    QFETCH(QString, symbol);
    const QImage picture = QPixmap(":/symbols/" + symbol + ".png").toImage();
    // A resource that failed to load would be a null image of size 0 x 0, so it stops here instead
    // of serving as the standard for the rest.
    QCOMPARE(picture.size(), QSize(338, 338));
    const auto *view = window->findChild<SymbolView *>(holder);
    QVERIFY(view);
    QVERIFY(!view->isVisible());
    QCOMPARE(view->picture().toImage(), picture);
    QCOMPARE(KindPicture(kind).toImage(), picture);
}

void TestRowPictures::slotsShowTheirKindsPictures()
{
    CurrentRow.fill(0);
    AssignRowPictures();
    for (const SymbolView *slot : RowSlots())
        QCOMPARE(slot->picture().toImage(), window->ui.testImg1->picture().toImage());

    CurrentRow = {4, 3, 2, 1, 4, 3};
    AssignRowPictures();
    for (int k = 0; k < 6; ++k)
        QCOMPARE(RowSlots()[k]->picture().toImage(), KindPicture(CurrentRow[k]).toImage());
}

void TestRowPictures::slotsOwnTheirPictures()
{
    CurrentRow = {2, 1, 2, 3, 4, 3};
    AssignRowPictures();
    QCOMPARE(RowSlots()[0]->picture().toImage(), RowSlots()[2]->picture().toImage());

    // Slots 0 and 2 both held kind 2. Changing slot 0 alone to 4 must leave the square in slot 2
    // and in the holder.
    CurrentRow[0] = 4;
    AssignRowPictures();
    QCOMPARE(RowSlots()[2]->picture().toImage(), window->ui.testImg2->picture().toImage());
    QCOMPARE(window->ui.testImg2->picture().size(), QSize(338, 338));
}

void TestRowPictures::sizeStepsKeepThePicturesAndShufflesKeepTheSlots()
{
    const auto pictures = [this] {
        QList<qint64> keys;
        for (const SymbolView *slot : RowSlots())
            keys << slot->picture().cacheKey();
        return keys;
    };
    const auto bounds = [this] {
        QList<QRect> rects;
        for (const SymbolView *slot : RowSlots())
            rects << slot->geometry();
        return rects;
    };
    const QList<qint64> shown = pictures();
    windowdriver::click(window->ui.Button2);
    QCOMPARE(pictures(), shown);
    windowdriver::click(window->ui.Button3);
    QCOMPARE(pictures(), shown);

    // Taken after the size steps, which may move the slots, so that only the shuffle lies between
    // the two readings.
    const QList<QRect> placed = bounds();
    const Row before = CurrentRow;
    windowdriver::click(window->ui.Button4);
    QVERIFY(CurrentRow != before);
    QCOMPARE(bounds(), placed);
}

void TestRowPictures::symbolsAreDrawnWholeAtEverySize_data()
{
    QTest::addColumn<bool>("smallest");
    QTest::newRow("at the largest size") << false;
    QTest::newRow("at the smallest size") << true;
}

// A square stretched over its slot shows its outline on all four sides, so
// nothing of it is cut off; white shows through in the middle.
void TestRowPictures::symbolsAreDrawnWholeAtEverySize()
{
    QFETCH(bool, smallest);
    // Runs until SymbolSize is down to MinSymbolSize, so it counts on Button2 lowering it; without
    // smallest it makes no click.
    for (int click = 0; smallest && SymbolSize > MinSymbolSize; ++click)
        windowdriver::click(window->ui.Button2);
    CurrentRow.fill(2);
    AssignRowPictures();
    const QRect slot = window->ui.Image4->geometry();
    const QImage shown = window->grab(slot).toImage();
    const int s = SymbolSize;
    // Takes a point in the PNG's 338-pixel coordinates and scales it to the slot: at a size of
    // 169, (46, 168) would be read at (23, 84).
    const auto dark = [&](double x, double y) {
        return qGray(shown.pixel(int(x * s / 338), int(y * s / 338))) < 96;
    };
    // The middle of the left, right, top and bottom strokes, in that order.
    QVERIFY(dark(46, 168) && dark(292, 168) && dark(168, 45) && dark(168, 291));
    QVERIFY(!dark(168, 168) && !dark(10, 10) && !dark(325, 325));
}

QTEST_MAIN(TestRowPictures)
#include "tst_rowpictures.moc"

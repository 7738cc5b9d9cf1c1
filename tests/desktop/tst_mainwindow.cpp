// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "resizenotifier.h"
#include "symbolloader.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// Runs the real main window on a screen of known size and checks its look, its row of symbols, its
// tab order and the two ways to end the program. A new TPikto is built and maximised before a test
// and destroyed after it, so moving, resizing or minimising the window cannot spill over into the
// next test. Where expected numbers depend on the screen, the data functions pick them by this
// width, 1920 or 839. Input goes through windowdriver or Qt Test, and results are read back from
// the widgets and from globals such as SymbolSize.
int screenWidth() { return QGuiApplication::primaryScreen()->size().width(); }

// Clicks "Decrease size" down to the lower bound, then "Increase size", until
// the symbols have the wanted size.
bool stepSymbolSizeTo(int wanted)
{
    // The size is tested before each click, so a wanted size met on the way down ends the loop
    // there. From the 21st click on it is always Button3, and the limit of 40 clicks ends the loop
    // with false for a size that the steps do not meet.
    for (int clicks = 0; clicks < 40 && SymbolSize != wanted; ++clicks)
        windowdriver::click(clicks < 20 && SymbolSize > MinSymbolSize ? Pikto->ui.Button2
                                                                      : Pikto->ui.Button3);
    return SymbolSize == wanted;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it constructs the application object, so the screen is settled
    // before Qt loads its platform plugin.
    static void initMain() { testscreen::chooseUnlessTold({1920, 1080}); }

private slots:
    void init();
    void cleanup();

    void startsMaximisedAndWhiteWithBoundsFromTheScreen_data();
    void startsMaximisedAndWhiteWithBoundsFromTheScreen();
    void buttonsStandInTheirPlaces_data();
    void buttonsStandInTheirPlaces();
    void tabVisitsTheButtonsInTheirOrder();
    void rowFollowsSymbolSizeAndClientArea_data();
    void rowFollowsSymbolSizeAndClientArea();
    void rowIsRearrangedOncePerRealSizeChange();
    void restoringTheWindowRecentresTheRowForItsDesignSize_data();
    void restoringTheWindowRecentresTheRowForItsDesignSize();
    void minimisedWindowKeepsItsRow();
    void exitEndsTheProgramWithStatusZeroAskingNoWindow();
    void closingTheMainWindowEndsTheProgram();

private:
    SymbolLoader pictures;
    std::unique_ptr<TPikto> window;
};

void TestMainWindow::init()
{
    window = std::make_unique<TPikto>(pictures);
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMainWindow::cleanup() { window.reset(); }

// Six symbols with gaps one symbol wide make a row of 11 sizes: 11 * 140 = 1540 is about four
// fifths of 1920, as 11 * 61 = 671 is of 839. The lower bound is a fifth of the upper one, rounded
// down: 61 / 5 gives 12.
void TestMainWindow::startsMaximisedAndWhiteWithBoundsFromTheScreen_data()
{
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("minSize");
    if (screenWidth() == 1920)
        QTest::newRow("a 1920 screen gives 140 and 28") << 140 << 28;
    else if (screenWidth() == 839)
        QTest::newRow("an 839 screen gives 61 and 12") << 61 << 12;
    else
        QSKIP(qPrintable(testscreen::mismatch({1920, 1080})));
}

void TestMainWindow::startsMaximisedAndWhiteWithBoundsFromTheScreen()
{
    QFETCH(int, maxSize);
    QFETCH(int, minSize);
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pikto"));
    QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(window->size(), QGuiApplication::primaryScreen()->availableGeometry().size());

    // Everything but the buttons and the symbols is white: the arrow and the
    // trace panel are hidden.
    QList<QRect> drawn;
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        drawn << button->geometry();
    for (const SymbolView *slot : RowSlots())
        drawn << slot->geometry();
    // RGB32 keeps a pixel as one 32-bit QRgb with full alpha, which lets the loop read scan lines
    // as QRgb and compare them with white. Image and widget coordinates agree at a device pixel
    // ratio of 1.
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int notWhite = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const bool inDrawn = std::any_of(drawn.begin(), drawn.end(),
                                             [&](const QRect &r) { return r.contains(x, y); });
            notWhite += !inDrawn && line[x] != qRgb(255, 255, 255);
        }
    }
    QCOMPARE(notWhite, 0);

    QCOMPARE(MaxSymbolSize, maxSize);
    QCOMPARE(SymbolSize, maxSize);
    QCOMPARE(MinSymbolSize, minSize);
}

void TestMainWindow::buttonsStandInTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("Shuffle images is first") << "Button4"
                                             << "Shuffle images" << QRect(8, 8, 107, 34);
    QTest::newRow("Decrease size is second") << "Button2"
                                             << "Decrease size" << QRect(128, 8, 120, 34);
    QTest::newRow("Increase size is third") << "Button3"
                                            << "Increase size" << QRect(264, 8, 123, 34);
    QTest::newRow("Exit is fourth") << "Button5"
                                    << "Exit" << QRect(400, 8, 107, 34);
    QTest::newRow("Help is last") << "Button1"
                                  << "Help" << QRect(520, 8, 107, 34);
}

void TestMainWindow::buttonsStandInTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, bounds);
    auto *button = window->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), bounds);
    QCOMPARE(button->font().pixelSize(), 13);
    QVERIFY(button->isVisible());
    // Where a slot overlaps a button, the button is the control under the pointer.
    Pikto->ui.Image1->setGeometry(bounds);
    // The slot now covers the button exactly, so the answer depends on the stacking order alone.
    // Such an overlap is real in a low window: at 1000 x 100 the row's top is -41, and symbols of
    // 140 reach down across the buttons.
    QCOMPARE(window->childAt(bounds.center()), button);
}

// The tab order follows the numbers in the names, not the places: Button4 stands leftmost but is
// visited fourth. The fifth Tab must lead back to Button1, so one more widget in the tab chain
// would fail the comparison.
void TestMainWindow::tabVisitsTheButtonsInTheirOrder()
{
    window->ui.Button1->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"Button1", "Button2", "Button3", "Button4", "Button5", "Button1"}));
}

// The left edge is (width - 11 * size) / 2 and the top is (height - size) / 2 - 21. For 140 in
// 1920 x 1080 that gives (1920 - 1540) / 2 = 190 and 470 - 21 = 449. Halves go to the even
// neighbour.
void TestMainWindow::rowFollowsSymbolSizeAndClientArea_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    if (screenWidth() == 1920) {
        QTest::newRow("the maximised window") << 140 << QSize(1920, 1080) << 190 << 449;
        QTest::newRow("the smallest symbols") << 28 << QSize(1920, 1080) << 806 << 505;
        QTest::newRow("a top of 417.5 rounds to 418") << 140 << QSize(1920, 1017) << 190 << 418;
        // A row wider than the window stays centred and so starts left of it: (801 - 1540) / 2 =
        // -369.5, which goes to -370.
        QTest::newRow("a narrow window cuts the row at both sides")
            << 140 << QSize(801, 446) << -370 << 132;
        QTest::newRow("a low window puts the row under the buttons")
            << 140 << QSize(1000, 100) << -270 << -41;
    } else if (screenWidth() == 839) {
        QTest::newRow("the largest symbols") << 61 << QSize(839, 446) << 84 << 172;
        QTest::newRow("a left of 309.5 rounds to 310") << 20 << QSize(839, 446) << 310 << 192;
        QTest::newRow("a left of 331.5 rounds to 332") << 16 << QSize(839, 446) << 332 << 194;
        QTest::newRow("a left of 353.5 rounds to 354") << 12 << QSize(839, 446) << 354 << 196;
        QTest::newRow("an odd size centres exactly") << 13 << QSize(839, 446) << 348 << 196;
        QTest::newRow("a size stepped up from the bottom") << 38 << QSize(600, 300) << 91 << 110;
    } else {
        QSKIP(qPrintable(testscreen::mismatch({1920, 1080})));
    }
}

void TestMainWindow::rowFollowsSymbolSizeAndClientArea()
{
    QFETCH(int, size);
    QFETCH(QSize, client);
    QFETCH(int, left);
    QFETCH(int, top);

    // The size is stepped while the window is still maximised. Where the wanted client area is the
    // maximised one, no resize follows, so there the clicks alone must have arranged the row; in
    // the other cases the resize must use the stepped size.
    QVERIFY(stepSymbolSizeTo(size));
    if (window->size() != client) {
        window->showNormal();
        window->resize(client);
    }
    QTRY_COMPARE(window->size(), client);

    const auto row = RowSlots();
    for (int k = 0; k < 6; ++k)
        QTRY_COMPARE(row[k]->geometry(), QRect(left + 2 * k * size, top, size, size));
}

void TestMainWindow::rowIsRearrangedOncePerRealSizeChange()
{
    // Without this reset, the assignment would build the second window while the first still
    // lives. A window not yet shown is needed so that the spy is attached before the first size
    // report.
    window.reset();
    window = std::make_unique<TPikto>(pictures);
    QSignalSpy arranged(window->findChild<ResizeNotifier *>(), &ResizeNotifier::resized);
    QCoreApplication::processEvents();
    QCOMPARE(arranged.size(), 0);

    // Showing reports the size once; the maximised size follows if it differs.
    const QList<int> bounds{MinSymbolSize, MaxSymbolSize};
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(!arranged.isEmpty());
    QTRY_COMPARE(window->ui.Image1->x(), RowLeft());
    arranged.clear();

    window->showNormal();
    window->resize(700, 400);
    QTRY_COMPARE(window->size(), QSize(700, 400));
    // Leaving the maximised state and resizing to 700 x 400 must give one signal together. The
    // count is not cleared again, so a late extra signal would still fail the final check for 2.
    QTRY_COMPARE(arranged.size(), 1);
    QCOMPARE(window->ui.Image1->x(), RowLeft());

    window->resize(700, 400);
    window->resize(701, 400);
    QTRY_COMPARE(arranged.size(), 2);

    const QRect slot = window->ui.Image3->geometry();
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->showNormal();
    QTRY_VERIFY(!window->isMinimized());
    QCoreApplication::processEvents();
    QCOMPARE(arranged.size(), 2);
    QCOMPARE(window->ui.Image3->geometry(), slot);
    QCOMPARE((QList<int>{MinSymbolSize, MaxSymbolSize}), bounds);
}

// At 839 wide, symbols of 140 give (839 - 1540) / 2 = -350.5, which goes to the even -350, and a
// top of (446 - 140) / 2 - 21 = 132. Symbols of 61 were sized for this width and keep their
// places.
void TestMainWindow::restoringTheWindowRecentresTheRowForItsDesignSize_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    if (screenWidth() == 1920)
        QTest::newRow("symbols of 140 reach beyond both sides") << -350 << 132;
    if (screenWidth() == 839)
        QTest::newRow("symbols of 61 stay where they were") << 84 << 172;
}

// The restored window has the size it was designed at, 839 x 446; the size
// bounds stay those of the maximised window.
void TestMainWindow::restoringTheWindowRecentresTheRowForItsDesignSize()
{
    QFETCH(int, left);
    QFETCH(int, top);
    const int size = SymbolSize;
    window->showNormal();
    QTRY_COMPARE(window->size(), QSize(839, 446));
    QCOMPARE(SymbolSize, size);
    const auto row = RowSlots();
    for (int k = 0; k < 6; ++k)
        QTRY_COMPARE(row[k]->geometry(), QRect(left + 2 * k * size, top, size, size));
}

// While the window is minimised, the window system may give it another size,
// as Windows gives a minimised window the small frame of its task bar entry;
// restored to its size before, the window is not arranged again.
void TestMainWindow::minimisedWindowKeepsItsRow()
{
    QSignalSpy arranged(window->findChild<ResizeNotifier *>(), &ResizeNotifier::resized);
    QList<QRect> before;
    for (const SymbolView *slot : RowSlots())
        before << slot->geometry();
    const QSize shownSize = window->size();

    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    // This stands in for the window system's own resize, and the events are processed while the
    // window is still minimised, so the notifier meets the small size in that state.
    window->resize(160, 28);
    QCoreApplication::processEvents();
    window->resize(shownSize);
    // The window was maximised before, so it must come back maximised: showNormal would give it
    // the design size and a rightful rearrangement.
    window->showMaximized();
    QTRY_VERIFY(!window->isMinimized());
    QCoreApplication::processEvents();

    QCOMPARE(arranged.size(), 0);
    QList<QRect> after;
    for (const SymbolView *slot : RowSlots())
        after << slot->geometry();
    QCOMPARE(after, before);
}

void TestMainWindow::exitEndsTheProgramWithStatusZeroAskingNoWindow()
{
    // The click is queued for the first pass of the event loop, because a request to quit made
    // before exec runs would have no effect. The same holds for the close in the next test.
    QTimer::singleShot(0, window.get(), [this] { windowdriver::click(window->ui.Button5); });
    QCOMPARE(QApplication::exec(), 0);
    // A quit that first closed the windows would leave this one hidden.
    QVERIFY(window->isVisible());
}

void TestMainWindow::closingTheMainWindowEndsTheProgram()
{
    // Closing the QWindow takes the path of a close from the window system. The unique_ptr still
    // owns the widget afterwards, so the window must not delete itself on closing.
    QTimer::singleShot(0, window.get(), [this] { window->windowHandle()->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "resizenotifier.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

int screenWidth() { return QGuiApplication::primaryScreen()->size().width(); }

// Clicks "Decrease size" down to the lower bound, then "Increase size", until
// the symbols have the wanted size.
bool stepSymbolSizeTo(int wanted)
{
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
    void exitEndsTheProgramWithStatusZeroAskingNoWindow();
    void closingTheMainWindowEndsTheProgram();

private:
    std::unique_ptr<TPikto> window;
};

void TestMainWindow::init()
{
    window = std::make_unique<TPikto>();
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMainWindow::cleanup() { window.reset(); }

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
    QCOMPARE(Pikto, window.get());
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pikto"));
    QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(window->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    QCOMPARE(window->grab().toImage().pixelColor(window->width() / 2, window->height() - 2),
             QColor(Qt::white));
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
    QCOMPARE(window->childAt(bounds.center()), button);
}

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
    window.reset();
    window = std::make_unique<TPikto>();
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

void TestMainWindow::exitEndsTheProgramWithStatusZeroAskingNoWindow()
{
    QTimer::singleShot(0, window.get(), [this] { windowdriver::click(window->ui.Button5); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(window->isVisible());
}

void TestMainWindow::closingTheMainWindowEndsTheProgram()
{
    QTimer::singleShot(0, window.get(), [this] { window->windowHandle()->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

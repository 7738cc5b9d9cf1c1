// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "help1.h"
#include "helpmath.h"
#include "symbolloader.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

// The help window on screens of any size, without a window manager to keep it
// in view: it opens where the user can see it, reach its button with the
// pointer and close it with the keyboard.
namespace {

QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

} // namespace

class TestHelpPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keptInsideMovesJustEnough_data();
    void keptInsideMovesJustEnough();
    void opensWhollyOnTheScreen_data();
    void opensWhollyOnTheScreen();
    void keyboardReachesAndPressesCloseHelp();

private:
    // Opens help from the keyboard, as a user of a screen too small for the
    // "Help" button can, and runs whileOpen inside the modal showing. Help is
    // closed afterwards whatever whileOpen did, so that a failed check cannot
    // leave the test waiting. True if whileOpen ran with help open modally.
    bool whileHelpIsOpen(const std::function<void()> &whileOpen);

    SymbolLoader pictures;
    std::unique_ptr<TPikto> pikto;
    std::unique_ptr<THelp> help;
};

void TestHelpPlacement::init()
{
    pikto = std::make_unique<TPikto>(pictures);
    help = std::make_unique<THelp>();
    pikto->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(pikto.get()));
}

void TestHelpPlacement::cleanup()
{
    help.reset();
    pikto.reset();
}

bool TestHelpPlacement::whileHelpIsOpen(const std::function<void()> &whileOpen)
{
    // "Help" comes first in the tab order. A key press lets waiting events
    // run, the release clicks: only then may the action wait for help.
    pikto->ui.Button1->setFocus(Qt::TabFocusReason);
    QTest::keyPress(pikto->windowHandle(), Qt::Key_Space);
    bool ranWhileOpen = false;
    QTimer::singleShot(0, help.get(), [&] {
        ranWhileOpen = QApplication::activeModalWidget() == help.get();
        whileOpen();
        if (help->isVisible())
            help->reject();
    });
    QTest::keyRelease(pikto->windowHandle(), Qt::Key_Space);
    return ranWhileOpen && !help->isVisible();
}

void TestHelpPlacement::keptInsideMovesJustEnough_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("kept");
    const QRect designed(377, 162, 654, 411);
    QTest::newRow("a frame inside the area keeps its bounds")
        << designed << QRect(0, 0, 1920, 1080) << designed;
    QTest::newRow("a frame past the right and lower edges moves left and up")
        << designed << QRect(0, 0, 839, 446) << QRect(185, 35, 654, 411);
    QTest::newRow("a frame wider than the area shrinks to its width alone")
        << designed << QRect(0, 0, 600, 1080) << QRect(0, 162, 600, 411);
    QTest::newRow("a frame larger than the area shrinks to it")
        << designed << QRect(0, 0, 320, 240) << QRect(0, 0, 320, 240);
    QTest::newRow("a frame left of and above the area moves right and down")
        << QRect(-50, -20, 100, 100) << QRect(0, 0, 800, 600) << QRect(0, 0, 100, 100);
    QTest::newRow("an area below a panel counts from its own top")
        << designed << QRect(0, 40, 839, 406) << QRect(185, 40, 654, 406);
    QTest::newRow("an area on a second screen counts from its own left")
        << QRect(1900, 162, 654, 411) << QRect(1920, 0, 1280, 1024) << QRect(1920, 162, 654, 411);
}

void TestHelpPlacement::keptInsideMovesJustEnough()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, kept);
    QCOMPARE(helpmath::keptStart(frame.x(), frame.width(), area.x(), area.width()), kept.x());
    QCOMPARE(helpmath::keptStart(frame.y(), frame.height(), area.y(), area.height()), kept.y());
    QCOMPARE(helpmath::keptSize(frame.width(), area.width()), kept.width());
    QCOMPARE(helpmath::keptSize(frame.height(), area.height()), kept.height());
}

void TestHelpPlacement::opensWhollyOnTheScreen_data()
{
    QTest::addColumn<QRect>("bounds");
    if (screenSize() == QSize(1920, 1080))
        QTest::newRow("on a 1920 x 1080 screen it opens at its designed place")
            << QRect(377, 162, 654, 411);
    if (screenSize() == QSize(839, 446))
        QTest::newRow("on an 839 x 446 screen it moves up and left just enough")
            << QRect(185, 35, 654, 411);
    if (screenSize() == QSize(320, 240))
        QTest::newRow("on a 320 x 240 screen it fills the screen") << QRect(0, 0, 320, 240);
}

void TestHelpPlacement::opensWhollyOnTheScreen()
{
    QFETCH(QRect, bounds);
    for (int showing = 1; showing <= 2; ++showing) {
        QVERIFY(whileHelpIsOpen([&] {
            QVERIFY(QTest::qWaitForWindowExposed(help.get()));
            QCOMPARE(help->frameGeometry(), bounds);
            // The text still fills the window, with the button at its top right.
            QCOMPARE(help->ui.MemoHelp1->geometry(), help->rect());
            const QRect button(help->ui.Button1->mapToGlobal(QPoint(0, 0)),
                               help->ui.Button1->size());
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(button));
        }));
    }
}

// Escape and Enter do not close help, but Tab goes to "Close help" and Space
// presses it.
void TestHelpPlacement::keyboardReachesAndPressesCloseHelp()
{
    QVERIFY(whileHelpIsOpen([this] {
        QVERIFY(QTest::qWaitForWindowActive(help.get()));
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(help->windowHandle(), key);
            QVERIFY(help->isVisible());
        }
        QCOMPARE(QApplication::focusWidget(), help->ui.MemoHelp1);
        QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help->ui.Button1);
        QTest::keyClick(help->windowHandle(), Qt::Key_Space);
        QVERIFY(!help->isVisible());
    }));
}

QTEST_MAIN(TestHelpPlacement)
#include "tst_helpplacement.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "help1.h"
#include "symbolloader.h"
#include "testscreen.h"
#include "windowdriver.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Reads through the global Help, so a THelp must exist. Line n of the text is at index n - 1;
// split keeps empty parts, so blank lines count too, while lines that are merely wrapped on the
// screen do not.
QStringList helpLines() { return Help->ui.MemoHelp1->toPlainText().split(u'\n'); }

// A point below a slot, where the pointer makes the arrow point at it.
QPoint below(const QWidget *slot) { return slot->geometry().bottomLeft() + QPoint(5, 40); }

} // namespace

// Drives a real main window and a real help window through clicks, keys and pointer moves. Qt Test
// calls init() and cleanup() around every data row, so no row sees a window that another one used.
// Checks that need the open help go through whileHelpIsOpen(), because the click on "Help" does
// not return until the help is closed. The globals Help, Pikto and SymbolSize are read beside the
// members, since they show which window the program itself works with.
class TestHelpWindow : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it constructs the application object, which is why it is static
    // and not one of the slots. The screen has to hold the largest window tested below, 1900 by
    // 1050.
    static void initMain() { testscreen::chooseUnlessTold({1920, 1080}); }

private slots:
    void init();
    void cleanup();

    void helpTextHoldsTheStoredLines_data();
    void helpTextHoldsTheStoredLines();
    void helpTextEndsWithTheClosingParagraph_data();
    void helpTextEndsWithTheClosingParagraph();
    void opensAtItsDesignedPlaceAndLook();
    void tabGoesFromTheTextToTheButton();
    void closeButtonKeepsItsDistanceFromTheRightSide_data();
    void closeButtonKeepsItsDistanceFromTheRightSide();
    void mainWindowTakesNoInputWhileHelpIsOpen();
    void keysDoNotCloseHelpNorChangeTheText_data();
    void keysDoNotCloseHelpNorChangeTheText();
    void closingHidesTheSameWindowForTheNextHelp_data();
    void closingHidesTheSameWindowForTheNextHelp();
    void closingTheMainWindowEndsTheProgramWhileHelpIsHidden();
    void aMainWindowWithoutHelpMakesItsOwn_data();
    void aMainWindowWithoutHelpMakesItsOwn();

private:
    // Clicks "Help" and runs whileOpen inside the modal showing. Whatever
    // whileOpen did or failed, the showing is ended afterwards, so that a
    // failed check cannot leave the test waiting. True if whileOpen ran with
    // the help window open modally, and the click returned once it was closed.
    bool whileHelpIsOpen(const std::function<void()> &whileOpen);

    // Declared before the windows and therefore destroyed after them. cleanup() leaves it alone,
    // so one loader serves all the rows.
    SymbolLoader pictures;
    std::unique_ptr<TPikto> pikto;
    // Empty while aMainWindowWithoutHelpMakesItsOwn() runs its checks; there the main window owns
    // the help and only the global Help leads to it.
    std::unique_ptr<THelp> help;
    // Written by the timer callback and read after the click has returned. As a member it is still
    // there if the click opens nothing and the callback runs only later.
    bool ranWhileOpen = false;
};

// The help window is made before the main window is shown, because a main window that finds none
// makes its own around its first paint. Tests could then meet a window other than the one in help.
void TestHelpWindow::init()
{
    pikto = std::make_unique<TPikto>(pictures);
    help = std::make_unique<THelp>();
    pikto->showMaximized();
    // When this fails, Qt Test skips the test function but still calls cleanup().
    QVERIFY(QTest::qWaitForWindowExposed(pikto.get()));
}

void TestHelpWindow::cleanup()
{
    // The help goes first, while the main window still exists. Resetting an empty pointer does
    // nothing, so a test may call cleanup() itself and Qt Test may call it again afterwards.
    help.reset();
    pikto.reset();
}

bool TestHelpWindow::whileHelpIsOpen(const std::function<void()> &whileOpen)
{
    // One test calls this function twice; without the reset the second call could report the
    // success of the first.
    ranWhileOpen = false;
    // The timer has to be set before the click, since the click blocks in the event loop of the
    // modal window and only that loop can deliver the callback. With the main window as context,
    // the callback is dropped if that window is destroyed first.
    QTimer::singleShot(0, pikto.get(), [this, whileOpen] {
        // Noted before whileOpen runs, because whileOpen may close the window. The global is used
        // instead of the member help, as the click itself may have made the window.
        ranWhileOpen = Help && QApplication::activeModalWidget() == Help;
        // A failing QVERIFY or QCOMPARE in here returns from whileOpen only, so the lines below
        // still close the window. The failure is already recorded for the test.
        whileOpen();
        // Skipped when whileOpen has closed the window itself; a test that counts finished()
        // signals relies on getting no second one from here.
        if (Help && Help->isVisible())
            Help->reject();
    });
    windowdriver::click(pikto->ui.Button1);
    // Help is followed only if the callback found it set, which the order of the two operands
    // ensures.
    return ranWhileOpen && !Help->isVisible();
}

// The space at the end of a line is a column of its own, because it would be easy to miss or to
// trim inside a long literal. Blank lines have rows as well, so a line added or lost further up
// shows in the rows after it.
void TestHelpWindow::helpTextHoldsTheStoredLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trailingSpace");
    QTest::addRow("line 1 ends with its last word")
        << 1 << QStringLiteral("Pomoc dla użytkowników aplikacji Pikto") << false;
    QTest::addRow("line 2 is empty") << 2 << QStringLiteral("") << false;
    QTest::addRow("line 3 ends with one space")
        << 3
        << QStringLiteral(
               "Pikto jest prostym programem dla dzieci nie mówiących, służącym do ćwiczenia")
        << true;
    QTest::addRow("line 4 ends with its last word")
        << 4
        << QStringLiteral(
               "rozpoznawania symboli podczas badania wzroku za pomocą techniki LeoSymbols.")
        << false;
    QTest::addRow("line 5 is empty") << 5 << QStringLiteral("") << false;
    QTest::addRow("line 6 ends with one space")
        << 6
        << QStringLiteral(
               "Oryginalne badanie przebiega w taki sposób, że lekarz pokazuje dziecku z pewnej")
        << true;
    // Adjacent literals are joined with nothing between them, so the space before the break in the
    // source belongs to the text: "stopniowo " and "zmniejszające" stay two words.
    QTest::addRow("line 7 ends with one space")
        << 7
        << QStringLiteral("odległości (100 lub 40 cm) arkusz testowy zawierający stopniowo "
                          "zmniejszające się linie")
        << true;
    QTest::addRow("line 8 ends with one space")
        << 8
        << QStringLiteral("6 symboli (kwadrat, domek, koło, jabłko - oczywiście symbole mogą się "
                          "powtarzać w 1")
        << true;
    QTest::addRow("line 9 ends with one space")
        << 9
        << QStringLiteral(
               "linii). Dziecko trzyma planszę z czterema dużymi symbolami i pokazuje ten obrazek,")
        << true;
    QTest::addRow("line 10 ends with one space")
        << 10
        << QStringLiteral("który wskazuje na testowej planszy lekarz. Badanie nie zawsze przebiega")
        << true;
    QTest::addRow("line 11 ends with one space")
        << 11
        << QStringLiteral(
               "bezproblemowo np. dziecko odmawia współpracy, gdy ma zasłonięte jedno oko.")
        << true;
    QTest::addRow("line 12 ends with one space")
        << 12
        << QStringLiteral(
               "Dlatego opracowaliśmy prostą aplikację treningową, aby przygotować małego pacjenta")
        << true;
    QTest::addRow("line 13 ends with its last word")
        << 13 << QStringLiteral("do badania.") << false;
    QTest::addRow("line 14 is empty") << 14 << QStringLiteral("") << false;
    QTest::addRow("line 15 ends with one space")
        << 15
        << QStringLiteral("Do programu dołączony jest plik PDF z czterema dużymi symbolami - to "
                          "jest karta dla")
        << true;
    QTest::addRow("line 16 ends with one space")
        << 16
        << QStringLiteral(
               "dziecka, na której będzie pokazywać rysunek wskazywany na ekranie komputera. Tę")
        << true;
    QTest::addRow("line 17 ends with its last word")
        << 17
        << QStringLiteral(
               "kartę trzeba wydrukować i dać dziecku do ręki, albo położyć przed nim na stole.")
        << false;
    QTest::addRow("line 18 is empty") << 18 << QStringLiteral("") << false;
    QTest::addRow("line 19 ends with one space")
        << 19
        << QStringLiteral(
               "Aplikacja Pikto jest bardzo prosta. Po uruchomieniu wyświetlana jest linia sześciu")
        << true;
    QTest::addRow("line 20 ends with one space")
        << 20
        << QStringLiteral(
               "symboli, tak rozmieszczonych, aby żadne dwa takie same rysunki nie sąsiadowały ze")
        << true;
    QTest::addRow("line 21 ends with its last word")
        << 21 << QStringLiteral("sobą i aby w linii znajdowały się wszystkie rodzaje symboli.")
        << false;
    QTest::addRow("line 22 is empty") << 22 << QStringLiteral("") << false;
    QTest::addRow("line 23 ends with one space")
        << 23
        << QStringLiteral(
               "Klawisz \"Shuffle images\" wyświetla nową linię symboli, tak \"wymieszaną\" aby")
        << true;
    QTest::addRow("line 24 ends with its last word")
        << 24
        << QStringLiteral(
               "przynajmniej połowę miejsc w nowej linii zajmowały inne rysunki niż poprzednio.")
        << false;
    QTest::addRow("line 25 is empty") << 25 << QStringLiteral("") << false;
    QTest::addRow("line 26 ends with one space")
        << 26
        << QStringLiteral("Klawisze \"Decrease size\" i \"Increase size\" zmniejszają i "
                          "powiększają rozmiary obrazków")
        << true;
    QTest::addRow("line 27 ends with one space")
        << 27
        << QStringLiteral(
               "w linii. Nie można dowolnie powiększać/zmniejszać rozmiarów, gdyż w programie są")
        << true;
    QTest::addRow("line 28 ends with one space")
        << 28
        << QStringLiteral("ograniczenia na wielkość symboli. Klawisz \"Exit\" kończy działanie "
                          "programu, a klawisz")
        << true;
    QTest::addRow("line 29 ends with its last word")
        << 29 << QStringLiteral("\"Help\" wyświetla niniejszą pomoc.") << false;
    QTest::addRow("line 30 is empty") << 30 << QStringLiteral("") << false;
    QTest::addRow("line 31 ends with one space")
        << 31
        << QStringLiteral(
               "Symbole na ekranie wskazujemy dziecku przesuwając kursor myszki poniżej linii z")
        << true;
    QTest::addRow("line 32 ends with one space")
        << 32
        << QStringLiteral(
               "rysunkami. Gdy kursor znajduje się pod obrazkiem, wyświetlana jest duża bordowa")
        << true;
    QTest::addRow("line 33 ends with one space")
        << 33
        << QStringLiteral(
               "strzałka wskazująca symbol. Przesunięcie kursora myszki ponad linię z sześcioma")
        << true;
    QTest::addRow("line 34 ends with one space")
        << 34
        << QStringLiteral("symbolami powoduje znikniknięcie strzałki. Strzałka znika również, gdy "
                          "kursor myszki")
        << true;
    QTest::addRow("line 35 ends with its last word")
        << 35
        << QStringLiteral(
               "znajduje się w obszarze (w poziomie) nad którym nie widnieje żaden symbol.")
        << false;
    QTest::addRow("line 36 is empty") << 36 << QStringLiteral("") << false;
    QTest::addRow("line 37 ends with one space")
        << 37
        << QStringLiteral(
               "Dziecko powinno wskazać palcem, na wydrukowanej wcześniej kartce, właściwy rysunek")
        << true;
    QTest::addRow("line 38 ends with one space")
        << 38
        << QStringLiteral(
               "- odpowiadający symbolowi wskazywanemu na ekranie komputera. W ramach treningu")
        << true;
    QTest::addRow("line 39 ends with its last word")
        << 39
        << QStringLiteral(
               "należy przeprowadzić próby zasłaniania oka, zmniejszania i powiększania symboli.")
        << false;
    QTest::addRow("line 40 is empty") << 40 << QStringLiteral("") << false;
    QTest::addRow("line 41 ends with one space")
        << 41
        << QStringLiteral(
               "UWAGA! Program Pikto nie służy do oceny wad wzroku, gdyż rozmiar wyświetlanych")
        << true;
    QTest::addRow("line 42 ends with its last word")
        << 42 << QStringLiteral("symboli zależy od wielkości monitora i od jego rozdzielczości.")
        << false;
    QTest::addRow("line 43 is empty") << 43 << QStringLiteral("") << false;
}

void TestHelpWindow::helpTextHoldsTheStoredLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(bool, trailingSpace);
    const QString stored = text + (trailingSpace ? QStringLiteral(" ") : QString());
    // Past the end of the list value() gives an empty string, where an index would assert. The
    // number of lines is checked in helpTextEndsWithTheClosingParagraph().
    QCOMPARE(helpLines().value(line - 1).toUtf8(), stored.toUtf8());
}

// These two lines are checked by parts, two for each line, so the wording between the parts may
// change without touching the test.
void TestHelpWindow::helpTextEndsWithTheClosingParagraph_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("part");
    QTest::addRow("line 44 calls the program free software")
        << 44 << QStringLiteral("wolne, otwarte oprogramowanie");
    QTest::addRow("line 44 names the licence")
        << 44 << QStringLiteral("na licencji GNU GPL w wersji 3 lub dowolnej późniejszej.");
    QTest::addRow("line 45 names the rights holder")
        << 45 << QStringLiteral("Copyright © 2026 The Pikto developers.");
    QTest::addRow("line 45 says that the card comes with the program")
        << 45 << QStringLiteral("jest instalowana razem z programem jako plik PDF.");
}

void TestHelpWindow::helpTextEndsWithTheClosingParagraph()
{
    QFETCH(int, line);
    QFETCH(QString, part);
    const QStringList lines = helpLines();
    // The 43 lines with rows of their own and the two closing ones. The check comes before the
    // indexing below, which needs line - 1 to be at most 44.
    QCOMPARE(lines.size(), 45);
    QVERIFY2(lines[line - 1].contains(part), qPrintable(lines[line - 1]));
}

// The first checks run before any click: the THelp from init() has entered itself in the global,
// and showing the main window has not opened it.
void TestHelpWindow::opensAtItsDesignedPlaceAndLook()
{
    QCOMPARE(Help, help.get());
    QVERIFY(!help->isVisible());

    QVERIFY(whileHelpIsOpen([this] {
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QCOMPARE(help->windowTitle(), QStringLiteral("Help for Pikto"));
        // The list must hold exactly one size; an icon with further sizes would fail here.
        QCOMPARE(help->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
        // Pixmaps have no comparison of their pixels, so both icons are compared as images.
        QVERIFY(help->windowIcon().pixmap(16).toImage() !=
                Pikto->windowIcon().pixmap(16).toImage());
        QCOMPARE(help->pos(), QPoint(377, 162));
        QCOMPARE(help->size(), QSize(654, 411));

        const QPlainTextEdit *text = help->ui.MemoHelp1;
        // The text covers the whole window, and the button lies on top of it instead of beside it.
        QCOMPARE(text->geometry(), help->rect());
        QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 255, 191));
        // pixelSize() is -1 for a font that was set in points, so this also shows that the size
        // was given in pixels.
        QCOMPARE(text->font().pixelSize(), 16);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        const QPushButton *button = help->ui.Button1;
        QCOMPARE(button->text(), QStringLiteral("Close help"));
        QCOMPARE(button->size(), QSize(91, 25));
        QCOMPARE(button->font(), help->font());
        // Text and button overlap, and childAt() returns the topmost child at a point. If the
        // button were stacked below the text, this would return a part of the text.
        QCOMPARE(help->childAt(button->geometry().center()), button);
    }));
}

void TestHelpWindow::tabGoesFromTheTextToTheButton()
{
    QVERIFY(whileHelpIsOpen([this] {
        // Being exposed is not enough here: the focus widget is the one in the active window, and
        // keys go to it.
        QVERIFY(QTest::qWaitForWindowActive(help.get()));
        QCOMPARE(QApplication::focusWidget(), help->ui.MemoHelp1);
        QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help->ui.Button1);
        // The second Tab must lead back to the text, which shows that the window has no third
        // stop.
        QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help->ui.MemoHelp1);
    }));
}

// The first row never resizes the window, so its size must be the one a new THelp has. In the last
// row the button's left edge becomes negative: it keeps its distance from the right and is cut off
// on the left.
void TestHelpWindow::closeButtonKeepsItsDistanceFromTheRightSide_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("as created and still hidden") << false << QSize(654, 411) << true;
    QTest::newRow("at the designed size the button covers the bar")
        << true << QSize(654, 411) << true;
    QTest::newRow("widened by 100") << true << QSize(754, 411) << true;
    QTest::newRow("so large that the bar goes") << true << QSize(1900, 1050) << false;
    QTest::newRow("narrower than the button") << true << QSize(60, 200) << true;
}

void TestHelpWindow::closeButtonKeepsItsDistanceFromTheRightSide()
{
    QFETCH(bool, shown);
    QFETCH(QSize, size);
    QFETCH(bool, barShown);

    if (shown) {
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        help->resize(size);
    }
    // Some platforms carry out a resize only after a round trip to the window system, so the size
    // is polled. In the hidden row it must match at once.
    QTRY_COMPARE(help->size(), size);

    // The text fills the window; inside its frame, the text and the bar beside
    // it share the width W, and the button's left edge is W - 93.
    const QPlainTextEdit *text = help->ui.MemoHelp1;
    QCOMPARE(text->geometry(), help->rect());
    // isVisibleTo() tells whether the bar would show if the help window were shown, so it also
    // works in the row where the window is hidden. The bar may come or go only after the layout
    // has settled, hence the polling.
    QTRY_COMPARE(text->verticalScrollBar()->isVisibleTo(help.get()), barShown);
    // The frame takes its width on both sides. With a frame of 1 pixel, 654 gives 652 and a left
    // edge of 559; 60 gives 58 and -35. The 93 is the button's width of 91 plus a gap of 2, equal
    // to the gap at the top.
    const int innerWidth = size.width() - 2 * text->frameWidth();
    QCOMPARE(help->ui.Button1->geometry(), QRect(innerWidth - 93, 2, 91, 25));
}

void TestHelpWindow::mainWindowTakesNoInputWhileHelpIsOpen()
{
    // Clicking Button2 makes this global smaller, as the end of the test shows, so an unchanged
    // value means that the click did not get through.
    const int sizeBefore = SymbolSize;
    QVERIFY(whileHelpIsOpen([this, sizeBefore] {
        windowdriver::click(pikto->ui.Button2);
        windowdriver::moveTo(pikto.get(), below(pikto->ui.Image3));
        // Lets anything still queued arrive before the checks; otherwise they could pass merely
        // because the input had not been handled yet.
        QCoreApplication::processEvents();
        QCOMPARE(SymbolSize, sizeBefore);
        QVERIFY(pikto->ui.Shape2->isHidden());
    }));

    // The same kinds of input must work again once the help is closed. This also proves that the
    // checks above were blocked by the help and did not pass because the input has no effect.
    // Another slot is used, so the pointer really moves.
    windowdriver::moveTo(pikto.get(), below(pikto->ui.Image4));
    QTRY_VERIFY(pikto->ui.Shape2->isVisible());
    windowdriver::click(pikto->ui.Button2);
    QVERIFY(SymbolSize < sizeBefore);
}

// The focus column holds object names, which the test looks up with findChild(); a name that no
// child has would give a null pointer there. By default a QDialog closes on Escape and lets Return
// or Enter press a button, and these rows require the help window to do neither.
void TestHelpWindow::keysDoNotCloseHelpNorChangeTheText_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QKeyCombination escape(Qt::Key_Escape), ret(Qt::Key_Return);
    // Enter on the number pad is a different key from Return and comes with the keypad modifier,
    // so it needs rows of its own.
    const QKeyCombination enter(Qt::KeypadModifier, Qt::Key_Enter);
    QTest::newRow("Escape in the text") << "MemoHelp1" << QList{escape};
    QTest::newRow("Return in the text") << "MemoHelp1" << QList{ret};
    QTest::newRow("Enter in the text") << "MemoHelp1" << QList{enter};
    QTest::newRow("Escape on the button") << "Button1" << QList{escape};
    QTest::newRow("Return on the button") << "Button1" << QList{ret};
    QTest::newRow("Enter on the button") << "Button1" << QList{enter};
    // Ctrl+A comes first, so in an editable text each later key would act on the whole selection
    // or on what is left of it: typing replaces it, Backspace and Delete erase, and Ctrl+V pastes.
    QTest::newRow("typing over the selected text")
        << "MemoHelp1"
        << QList<QKeyCombination>{Qt::ControlModifier | Qt::Key_A, Qt::Key_X, Qt::Key_Backspace,
                                  Qt::Key_Delete, Qt::ControlModifier | Qt::Key_V};
}

void TestHelpWindow::keysDoNotCloseHelpNorChangeTheText()
{
    QFETCH(QString, focus);
    QFETCH(QList<QKeyCombination>, keys);

    const QString text = help->ui.MemoHelp1->toPlainText();
    // Catches a window that was closed and shown again, which isVisible() alone would not notice.
    QSignalSpy finished(help.get(), &QDialog::finished);
    QVERIFY(whileHelpIsOpen([&] {
        QVERIFY(QTest::qWaitForWindowActive(help.get()));
        help->findChild<QWidget *>(focus)->setFocus();
        // Keys go to the native window, as from a keyboard: Qt passes them to the focus widget
        // and, if that ignores them, on to its parents up to the dialog.
        for (const QKeyCombination key : keys)
            QTest::keyClick(help->windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        QVERIFY(help->isVisible());
        // This has to be checked in here, because whileHelpIsOpen() then closes the window itself
        // and thereby adds a signal.
        QCOMPARE(finished.size(), 0);
        QCOMPARE(help->ui.MemoHelp1->toPlainText(), text);
    }));
}

void TestHelpWindow::closingHidesTheSameWindowForTheNextHelp_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Close help hides the window") << true;
    QTest::newRow("the window's close command hides the window") << false;
}

void TestHelpWindow::closingHidesTheSameWindowForTheNextHelp()
{
    QFETCH(bool, byButton);

    // A QPointer turns null when its object is deleted, so the second showing can tell a window
    // that was kept from one that was destroyed on closing.
    const QPointer<THelp> shown = help.get();
    const QString text = help->ui.MemoHelp1->toPlainText();
    QSignalSpy finished(help.get(), &QDialog::finished);
    QVERIFY(whileHelpIsOpen([&] {
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        if (byButton)
            windowdriver::click(help->ui.Button1);
        else
            help->windowHandle()->close();
        // Checked before whileHelpIsOpen() gets its turn to close the window, so only the button
        // or the close command can have hidden it.
        QVERIFY(!help->isVisible());
    }));
    // Counted before the second showing, whose end emits another signal. Both ways of closing must
    // give one signal, with the result Rejected.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));

    QVERIFY(whileHelpIsOpen([&] {
        QVERIFY(shown);
        QCOMPARE(Help, shown.data());
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->ui.MemoHelp1->toPlainText(), text);
    }));
}

// The close command is queued first, since exec() blocks until the application quits. Qt quits
// when the last visible window is closed, so a hidden help window must not keep the loop running;
// if it did, exec() would not return.
void TestHelpWindow::closingTheMainWindowEndsTheProgramWhileHelpIsHidden()
{
    QTimer::singleShot(0, pikto.get(), [this] { pikto->windowHandle()->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!help->isVisible());
}

void TestHelpWindow::aMainWindowWithoutHelpMakesItsOwn_data()
{
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("once it has first painted") << false;
    QTest::newRow("at a click on Help before its first paint") << true;
}

// The program makes no help window of its own: its main window makes one when
// it needs one, and the one that it made goes with it.
void TestHelpWindow::aMainWindowWithoutHelpMakesItsOwn()
{
    QFETCH(bool, clickFirst);
    // Drops the two windows that init() made. The check after it shows that a destroyed THelp
    // leaves no stale pointer in the global.
    cleanup();
    QCOMPARE(Help, nullptr);

    pikto = std::make_unique<TPikto>(pictures);
    pikto->showMaximized();
    QPointer<THelp> shown;
    if (clickFirst) {
        // The callback has nothing to do: the helper itself checks that the help opened modally
        // and closes it again.
        QVERIFY(whileHelpIsOpen([] {}));
        shown = Help;
    }
    // Without the click there is no help window yet, so merely constructing and showing the main
    // window must not make one.
    QCOMPARE(Help != nullptr, clickFirst);

    QVERIFY(QTest::qWaitForWindowExposed(pikto.get()));
    QTRY_VERIFY(Help);
    QVERIFY(!Help->isVisible());
    // Painting must keep the window that the click made and not replace it with a second one.
    if (clickFirst)
        QCOMPARE(Help, shown.data());

    // Nothing here deletes the help window directly, so the null pointer afterwards shows that it
    // went with its main window.
    pikto.reset();
    QCOMPARE(Help, nullptr);
}

// Creates a QApplication, which widgets need, and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"

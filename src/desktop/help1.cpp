// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help1.h"

#include "Pikto1.h"
#include "helpmath.h"
#include "platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

THelp *Help = nullptr;

THelp::THelp(QWidget *parent) : QDialog(parent)
{
    Help = this;
    ui.setupUi(this);

    // Designer stores font sizes in points only, so the layout gives the
    // text's size in pixels as a property of the window, which the web
    // edition reads as well.
    QFont font = ui.MemoHelp1->font();
    font.setPixelSize(property("textFontPixelSize").toInt());
    ui.MemoHelp1->setFont(font);

    // uic creates the button before the text, so it would lie below the text
    // and take the focus first. It belongs on top, and the text comes first in
    // the tab order.
    ui.Button1->raise();
    ui.MemoHelp1->setFocus();

    // The window opens where it was designed: a dialog that was never moved
    // would be centred by Qt on the screen, as it has no parent.
    move(helpmath::designedLeft, helpmath::designedTop);

    // Qt lays out a hidden window only when it is first shown, but the button
    // is placed from the text box's client area at creation: lay both out now.
    layout()->activate();
    QResizeEvent laidOut(ui.MemoHelp1->size(), QSize());
    QCoreApplication::sendEvent(ui.MemoHelp1, &laidOut);

    connect(ui.Button1, &QPushButton::clicked, this, &THelp::Button1Click);
    FormCreate();
}

// The main window makes a help window when there is none; a pointer left to
// this one would have it show a window that is gone.
THelp::~THelp()
{
    if (Help == this)
        Help = nullptr;
}

void THelp::FormCreate()
{
    ui.Button1->move(ui.Button1->x(), helpmath::closeButtonTop);
    placeButton();
}

void THelp::FormResize() { placeButton(); }

// Closing a modal dialog rejects it: the showing ends and the window is hidden.
void THelp::Button1Click() { close(); }

void THelp::placeButton()
{
    const QScrollBar *bar = ui.MemoHelp1->verticalScrollBar();
    const int left =
        helpmath::closeButtonLeft(ui.MemoHelp1->viewport()->width(), bar->isVisibleTo(this),
                                  bar->width(), ui.Button1->width());
    ui.Button1->move(left, ui.Button1->y());
}

// Only the button and the close control end the showing: Escape and Enter,
// which a dialog takes for reject and accept, do nothing here.
void THelp::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void THelp::setVisible(bool visible)
{
    if (visible && Pikto)
        platform::keepAbove(*this, *Pikto);
    QDialog::setVisible(visible);
}

void THelp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void THelp::showEvent(QShowEvent *event)
{
    keepOnScreen();
    QDialog::showEvent(event);
}

// On a small screen the designed place can lie partly or wholly off the
// screen, and without a window manager nothing brings the window back: a modal
// window out of reach leaves the program looking frozen. So the window moves
// just enough to lie inside the available area of the screen it opens on, and
// shrinks only where it is larger than that area.
void THelp::keepOnScreen()
{
    const QScreen *screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = this->screen();
    const QRect frame = frameGeometry();
    const QRect area = screen->availableGeometry();
    const QRect kept(
        QPoint(helpmath::keptStart(frame.x(), frame.width(), area.x(), area.width()),
               helpmath::keptStart(frame.y(), frame.height(), area.y(), area.height())),
        QSize(helpmath::keptSize(frame.width(), area.width()),
              helpmath::keptSize(frame.height(), area.height())));
    if (kept == frame)
        return;
    resize(size() - (frame.size() - kept.size()));
    move(kept.topLeft());
}

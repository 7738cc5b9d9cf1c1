// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"

#include "aboveanchor.h"
#include "firstpaintnotifier.h"
#include "help1.h"
#include "platform.h"
#include "resizenotifier.h"
#include "rowgenerator.h"
#include "rowmath.h"
#include "rowrules.h"
#include "symbolloader.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cstdio>
#include <random>
#include <string_view>

TPikto *Pikto = nullptr;
std::int32_t SymbolSize = 0;
std::int32_t MinSymbolSize = 0;
std::int32_t MaxSymbolSize = 0;
std::array<std::int32_t, 6> CurrentRow{};
std::int32_t StopFlag = 0;
std::uint32_t (*TickCount)() = platform::tickCount;

namespace {

// Shared by all generations, nested ones included; reseeded by each.
std::mt19937 Generator;
// Generations running now, one inside another.
int RunningGenerations = 0;

// Every draw leaves a line on the trace panel and lets waiting events run, so
// any handler, another shuffle included, can run inside a generation. At the
// deepest nesting allowed, user input waits for the generations to return.
void Trace(std::string_view line)
{
    Pikto->ui.MemoDebug1->appendLine(line);
    QCoreApplication::processEvents(RunningGenerations < MaxNestedGenerations
                                        ? QEventLoop::AllEvents
                                        : QEventLoop::ExcludeUserInputEvents);
}

// Counts the generations that are running while one of them is in scope.
class NestedGeneration
{
public:
    NestedGeneration() { ++RunningGenerations; }
    ~NestedGeneration() { --RunningGenerations; }
    NestedGeneration(const NestedGeneration &) = delete;
    NestedGeneration &operator=(const NestedGeneration &) = delete;
};

// The trace of one generation, and the trace panel's click that cuts its
// position search short.
class TracedGeneration final : public rowgenerator::Observer
{
public:
    void positionDrawn(int position, int kind) override
    {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "repeat 1-4 ::%d::%d", position, kind);
        Trace({line, static_cast<std::size_t>(length)});
    }

    // The trace of a kind draw names the position only as first, middle or last.
    void kindDrawing(int position) override
    {
        if (position == 1)
            Trace("repeat\" 1");
        else if (position == 6)
            Trace("repeat\" 6");
        else
            Trace("repeat\" 2-5");
    }

    void comparing() override { Trace("compareIndexes"); }

    bool stopRequested() override { return StopFlag == 1; }
};

} // namespace

std::array<SymbolView *, 6> RowSlots()
{
    const Ui::TPikto &ui = Pikto->ui;
    return {ui.Image1, ui.Image2, ui.Image3, ui.Image4, ui.Image5, ui.Image6};
}

std::array<SymbolView *, 4> KindHolders()
{
    const Ui::TPikto &ui = Pikto->ui;
    return {ui.testImg1, ui.testImg2, ui.testImg3, ui.testImg4};
}

TPikto::TPikto(SymbolLoader &pictures, QWidget *parent) : QWidget(parent)
{
    Pikto = this;
    ui.setupUi(this);
    // The form names the picture of each holder; it comes decoded, most
    // likely on another core while the form was loaded.
    for (SymbolView *holder : KindHolders()) {
        holder->setPicture(pictures.picture(holder->pictureFile()));
        holder->setScaledAheadBy(&pictures);
    }
    for (SymbolView *slot : RowSlots())
        slot->setScaledAheadBy(&pictures);

    // Designer stores font sizes in points only, so the layout gives the
    // buttons' size in pixels as a property of the window, which the web
    // edition reads as well. The buttons and the trace panel lie above the
    // slots and the arrow wherever they overlap.
    const int buttonFontPixelSize = property("buttonFontPixelSize").toInt();
    for (QPushButton *button : {ui.Button1, ui.Button2, ui.Button3, ui.Button4, ui.Button5}) {
        QFont font = button->font();
        font.setPixelSize(buttonFontPixelSize);
        button->setFont(font);
        button->raise();
    }
    ui.MemoDebug1->raise();
    // The arrow's head stands on its shaft; the handlers move only the shaft.
    new AboveAnchor(ui.Shape1, ui.Shape2);

    connect(ui.Button1, &QPushButton::clicked, this, &TPikto::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TPikto::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TPikto::Button3Click);
    connect(ui.Button4, &QPushButton::clicked, this, &TPikto::Button4Click);
    connect(ui.Button5, &QPushButton::clicked, this, &TPikto::Button5Click);
    connect(ui.Image1, &SymbolView::entered, this, &TPikto::Image1MouseEnter);
    connect(ui.Image2, &SymbolView::entered, this, &TPikto::Image2MouseEnter);
    connect(ui.Image3, &SymbolView::entered, this, &TPikto::Image3MouseEnter);
    connect(ui.Image4, &SymbolView::entered, this, &TPikto::Image4MouseEnter);
    connect(ui.Image5, &SymbolView::entered, this, &TPikto::Image5MouseEnter);
    connect(ui.Image6, &SymbolView::entered, this, &TPikto::Image6MouseEnter);
    connect(ui.MemoDebug1, &TracePanel::clicked, this, &TPikto::MemoDebug1Click);
    connect(new ResizeNotifier(this), &ResizeNotifier::resized, this, &TPikto::FormResize);
    // Nothing of the help window shows before the first click on "Help", and
    // making it costs the first paint a text box and its fonts.
    connect(new FirstPaintNotifier(this), &FirstPaintNotifier::painted, this, &TPikto::createHelp);

    // The window starts maximised, so it is created at the maximised client
    // size; its restored size is the one the layout was designed at.
    const QSize restoredSize = size();
    resize(platform::maximizedClientSize());
    FormCreate();
    resize(restoredSize);
}

TPikto::~TPikto() = default;

void TPikto::createHelp()
{
    if (!Help)
        ownedHelp = std::make_unique<THelp>();
}

void TPikto::FormCreate()
{
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    MaxSymbolSize = rowmath::maxSymbolSize(width());
    SymbolSize = MaxSymbolSize;
    MinSymbolSize = rowmath::minSymbolSize(MaxSymbolSize);
    CurrentRow.fill(0);
    NewRow();
}

void TPikto::FormResize() { ArrangeRow(); }

void TPikto::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    FormMouseMove(position.x(), position.y());
}

// Each slot's column is taken from the slot as it stands now.
void TPikto::FormMouseMove(int X, int Y)
{
    const auto row = RowSlots();
    std::array<rowmath::Column, 6> columns;
    for (std::size_t k = 0; k < row.size(); ++k)
        columns[k] = {row[k]->x(), row[k]->width()};
    const int slot = rowmath::columnSlot(columns, ui.Image1->y(), X, Y);
    if (slot < 0)
        HideArrow();
    else
        PlaceArrow(row[static_cast<std::size_t>(slot)]);
}

void TPikto::Image1MouseEnter() { PlaceArrow(ui.Image1); }
void TPikto::Image2MouseEnter() { PlaceArrow(ui.Image2); }
void TPikto::Image3MouseEnter() { PlaceArrow(ui.Image3); }
void TPikto::Image4MouseEnter() { PlaceArrow(ui.Image4); }
void TPikto::Image5MouseEnter() { PlaceArrow(ui.Image5); }
void TPikto::Image6MouseEnter() { PlaceArrow(ui.Image6); }

void TPikto::MemoDebug1Click() { StopFlag = 1; }

// Shows the help window modally and returns once it has been closed.
void TPikto::Button1Click()
{
    createHelp();
    Help->exec();
}

void TPikto::Button2Click()
{
    SymbolSize = rowmath::decreasedSize(SymbolSize, MinSymbolSize);
    ArrangeRow();
}

void TPikto::Button3Click()
{
    SymbolSize = rowmath::increasedSize(SymbolSize, MaxSymbolSize);
    ArrangeRow();
}

void TPikto::Button4Click() { NewRow(); }

// Ends the event loop without asking any window; a handler that requested it
// from inside a nested event pass still runs to its end.
void TPikto::Button5Click() { QCoreApplication::exit(0); }

int RowLeft() { return rowmath::rowLeft(Pikto->width(), SymbolSize); }

int RowTop()
{
    const QPushButton *help = Pikto->ui.Button1;
    return rowmath::rowTop(Pikto->height(), help->y() + help->height(), SymbolSize);
}

// One property at a time over the whole row: widths, heights, tops, then the
// lefts, each taken from the slot before it as just placed, so the lefts come
// last and in order. No event runs in between, so only the final placement is
// ever painted.
void ArrangeRow()
{
    const auto row = RowSlots();
    for (SymbolView *slot : row)
        slot->resize(SymbolSize, slot->height());
    for (SymbolView *slot : row)
        slot->resize(slot->width(), SymbolSize);
    for (SymbolView *slot : row)
        slot->move(slot->x(), RowTop());
    row[0]->move(RowLeft(), row[0]->y());
    // Each slot one place on from the one before it as it now stands.
    for (std::size_t k = 1; k < row.size(); ++k)
        row[k]->move(rowmath::slotLeft(row[k - 1]->x(), SymbolSize, 1), row[k]->y());
}

void NewRow()
{
    ArrangeRow();
    GenerateRow();
    AssignRowPictures();
}

void GenerateRow()
{
    const NestedGeneration running;
    Generator.seed(TickCount());
    StopFlag = 0;
    TracedGeneration trace;
    CurrentRow = rowgenerator::generate(Generator, CurrentRow, trace);
}

const SymbolPicture &KindPicture(std::int32_t kind)
{
    return KindHolders()[static_cast<std::size_t>(rowrules::shownKind(kind) - 1)]->picture();
}

void AssignRowPictures()
{
    const auto row = RowSlots();
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k]->setPicture(KindPicture(CurrentRow[k]));
}

void PlaceArrow(const QWidget *slot)
{
    QWidget *head = Pikto->ui.Shape1;
    QWidget *shaft = Pikto->ui.Shape2;
    shaft->move(shaft->x(), rowmath::shaftTop(slot->y(), slot->height(), head->height()));
    shaft->move(rowmath::shaftLeft(slot->x(), slot->width(), shaft->width()), shaft->y());
    head->show();
    shaft->show();
}

void HideArrow()
{
    Pikto->ui.Shape1->hide();
    Pikto->ui.Shape2->hide();
}

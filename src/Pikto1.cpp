// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"

#include "aboveanchor.h"
#include "firstpaintnotifier.h"
#include "help1.h"
#include "platform.h"
#include "resizenotifier.h"
#include "rowmath.h"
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

using Candidate = std::array<std::int32_t, 6>;
constexpr std::int32_t Empty = -1;

// A uniformly distributed integer from 0 to bound - 1.
int Draw(int bound)
{
    return static_cast<int>((std::uint64_t{Generator()} * static_cast<std::uint64_t>(bound)) >> 32);
}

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

void TracePositionDraw(int position, int kind)
{
    char line[32];
    const int length = std::snprintf(line, sizeof line, "repeat 1-4 ::%d::%d", position, kind);
    Trace({line, static_cast<std::size_t>(length)});
}

// The trace of a kind draw names the position only as first, middle or last.
void TraceKindDraw(int position)
{
    if (position == 1)
        Trace("repeat\" 1");
    else if (position == 6)
        Trace("repeat\" 6");
    else
        Trace("repeat\" 2-5");
}

bool EqualsNeighbour(const Candidate &candidate, int position, std::int32_t kind)
{
    const bool left = position > 1 && candidate[position - 2] == kind;
    const bool right = position < 6 && candidate[position] == kind;
    return left || right;
}

// Accepts a candidate that repeats the row on show in at most two places.
bool CompareIndexes(const Candidate &candidate)
{
    Trace("compareIndexes");
    int same = 0;
    for (std::size_t i = 0; i < candidate.size(); ++i)
        same += candidate[i] == CurrentRow[i] ? 1 : 0;
    return same < 3;
}

} // namespace

std::array<SymbolView *, 6> RowSlots()
{
    const Ui::TPikto &ui = Pikto->ui;
    return {ui.Image1, ui.Image2, ui.Image3, ui.Image4, ui.Image5, ui.Image6};
}

TPikto::TPikto(SymbolLoader &pictures, QWidget *parent) : QWidget(parent)
{
    Pikto = this;
    ui.setupUi(this);
    // The form names the picture of each holder; it comes decoded, most
    // likely on another core while the form was loaded.
    for (SymbolView *holder : {ui.testImg1, ui.testImg2, ui.testImg3, ui.testImg4}) {
        holder->setPicture(pictures.picture(holder->pictureFile()));
        holder->setScaledAheadBy(&pictures);
    }
    for (SymbolView *slot : RowSlots())
        slot->setScaledAheadBy(&pictures);

    // Designer stores font sizes in points only; the buttons want 13 pixels.
    // The buttons and the trace panel lie above the slots and the arrow
    // wherever they overlap.
    for (QPushButton *button : {ui.Button1, ui.Button2, ui.Button3, ui.Button4, ui.Button5}) {
        QFont font = button->font();
        font.setPixelSize(13);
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

// Below the row's top edge, the column of a slot reaches one pixel past its
// right edge; there is no lower limit.
void TPikto::FormMouseMove(int X, int Y)
{
    if (Y > ui.Image1->y()) {
        for (const SymbolView *slot : RowSlots()) {
            if (slot->x() <= X && X <= slot->x() + slot->width()) {
                PlaceArrow(slot);
                return;
            }
        }
    }
    HideArrow();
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
    for (std::size_t k = 1; k < row.size(); ++k)
        row[k]->move(row[k - 1]->x() + 2 * SymbolSize, row[k]->y());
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
    Candidate candidate;
    do {
        candidate.fill(Empty);
        // One place for each kind first, so that all four kinds occur.
        for (std::int32_t kind = 1; kind <= 4; ++kind) {
            int position = 0;
            do {
                position = Draw(6) + 1;
                TracePositionDraw(position, kind);
            } while (candidate[position - 1] != Empty && StopFlag != 1);
            candidate[position - 1] = kind;
        }
        // Then the places left over, each differing from its neighbours.
        for (int position = 1; position <= 6; ++position) {
            if (candidate[position - 1] != Empty)
                continue;
            std::int32_t kind = 0;
            do {
                TraceKindDraw(position);
                kind = Draw(4) + 1;
            } while (EqualsNeighbour(candidate, position, kind));
            candidate[position - 1] = kind;
        }
    } while (!CompareIndexes(candidate));
    CurrentRow = candidate;
}

const SymbolPicture &KindPicture(std::int32_t kind)
{
    const Ui::TPikto &ui = Pikto->ui;
    switch (kind) {
    case 2:
        return ui.testImg2->picture();
    case 3:
        return ui.testImg3->picture();
    case 4:
        return ui.testImg4->picture();
    default:
        return ui.testImg1->picture();
    }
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
    // The arrow's tip stays 30 pixels below the slot.
    shaft->move(shaft->x(), slot->y() + slot->height() + head->height() + 30);
    shaft->move(rowmath::shaftLeft(slot->x(), slot->width(), shaft->width()), shaft->y());
    head->show();
    shaft->show();
}

void HideArrow()
{
    Pikto->ui.Shape1->hide();
    Pikto->ui.Shape2->hide();
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_Pikto1.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class SymbolLoader;
class THelp;

// The main window: one row of six symbols under five buttons.
class TPikto : public QWidget
{
    Q_OBJECT

public:
    // The window takes its symbol pictures from the loader, which must outlive
    // it.
    explicit TPikto(SymbolLoader &pictures, QWidget *parent = nullptr);
    ~TPikto() override;

    // The controls by name. The row routines beside the class reach them
    // through Pikto. Button1 is "Help", Button2 "Decrease size", Button3
    // "Increase size", Button4 "Shuffle images" and Button5 "Exit"; Image1 to
    // Image6 are the slots of the row, left to right; Shape1 is the arrow's
    // head and Shape2 its shaft; the hidden testImg1 to testImg4 hold the
    // source pictures of kinds 1 to 4; MemoDebug1 is the hidden trace panel.
    Ui::TPikto ui;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void FormCreate();
    void FormMouseMove(int X, int Y);
    void FormResize();
    void Image1MouseEnter();
    void Image2MouseEnter();
    void Image3MouseEnter();
    void Image4MouseEnter();
    void Image5MouseEnter();
    void Image6MouseEnter();
    void MemoDebug1Click();
    // Makes the help window unless there is one: once this window has first
    // painted, or at a click on "Help" before that.
    void createHelp();

    // Owns the help window that createHelp made, if it made one; Help is the
    // same window as the program reaches it.
    std::unique_ptr<THelp> ownedHelp;
};

// The main window, set before its layout is loaded and its creation handler runs.
extern TPikto *Pikto;

// Edge length of each slot, and the width of the gap between two slots.
extern std::int32_t SymbolSize;
// Bounds of SymbolSize, fixed when the main window is created.
extern std::int32_t MinSymbolSize;
extern std::int32_t MaxSymbolSize;
// The kind of symbol (1 circle, 2 square, 3 house, 4 apple) in each slot, left
// to right; all 0 before the first row is drawn.
extern std::array<std::int32_t, 6> CurrentRow;
// Set by a click on the trace panel: the running row generation then takes the
// first position drawn for each kind. Cleared when a generation starts.
extern std::int32_t StopFlag;
// The clock that seeds each row generation; tests replace it to repeat one.
extern std::uint32_t (*TickCount)();

// How many row generations may run one inside another. Every click on "Shuffle
// images" that an event pass of a generation picks up starts a generation
// inside it, so a backlog of clicks would otherwise nest without end until the
// stack runs out. The innermost generation allowed leaves clicks and keys
// waiting in the queue; they run one after another as generations return.
constexpr int MaxNestedGenerations = 8;

// The six slots, left to right.
std::array<SymbolView *, 6> RowSlots();
// The hidden holders of the pictures of kinds 1 to 4.
std::array<SymbolView *, 4> KindHolders();
int RowLeft();
int RowTop();
// Sizes and places the six slots for SymbolSize and the current client size.
void ArrangeRow();
// Arranges the slots, then draws a new row and shows it.
void NewRow();
// Draws a new row at random into CurrentRow: all four kinds, no two equal
// neighbours, and at most two places as in the row before.
void GenerateRow();
// The picture of the kind that a place of the row shows.
const SymbolPicture &KindPicture(std::int32_t kind);
// Puts into each slot the picture of its kind in CurrentRow.
void AssignRowPictures();

// Shows the pointing arrow under a slot, or hides it.
void PlaceArrow(const QWidget *slot);
void HideArrow();

#pragma once

#include "ui_Pikto1.h"

#include <QWidget>

#include <array>
#include <cstdint>

// The main window: one row of six symbols under five buttons.
class TPikto : public QWidget
{
    Q_OBJECT

public:
    explicit TPikto(QWidget *parent = nullptr);

    // The controls by name. The row routines beside the class reach them
    // through Pikto.
    Ui::TPikto ui;

private:
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void FormCreate();
    void FormResize();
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

int RowLeft();
int RowTop();
// Sizes and places the six slots for SymbolSize and the current client size.
void ArrangeRow();
// Arranges the slots, then draws a new row and shows it.
void NewRow();

#include "Pikto1.h"

#include "resizenotifier.h"
#include "platform.h"
#include "rowmath.h"

#include <QCoreApplication>

TPikto *Pikto = nullptr;
std::int32_t SymbolSize = 0;
std::int32_t MinSymbolSize = 0;
std::int32_t MaxSymbolSize = 0;
std::array<std::int32_t, 6> CurrentRow{};

namespace {

std::array<SymbolView *, 6> rowSlots()
{
    const Ui::TPikto &ui = Pikto->ui;
    return {ui.Image1, ui.Image2, ui.Image3, ui.Image4, ui.Image5, ui.Image6};
}

} // namespace

TPikto::TPikto(QWidget *parent) : QWidget(parent)
{
    Pikto = this;
    ui.setupUi(this);

    // Designer stores font sizes in points only; the buttons want 13 pixels.
    // On the original platform buttons are windows of their own and lie above
    // the drawn controls (the slots) wherever the two overlap.
    for (QPushButton *button : {ui.Button1, ui.Button2, ui.Button3, ui.Button4, ui.Button5}) {
        QFont font = button->font();
        font.setPixelSize(13);
        button->setFont(font);
        button->raise();
    }

    connect(ui.Button2, &QPushButton::clicked, this, &TPikto::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TPikto::Button3Click);
    connect(ui.Button4, &QPushButton::clicked, this, &TPikto::Button4Click);
    connect(ui.Button5, &QPushButton::clicked, this, &TPikto::Button5Click);
    connect(new ResizeNotifier(this), &ResizeNotifier::resized, this, &TPikto::FormResize);

    // The window starts maximised, so it is created at the maximised client
    // size; its restored size is the one the layout was designed at.
    const QSize restoredSize = size();
    resize(platform::maximizedClientSize());
    FormCreate();
    resize(restoredSize);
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

void ArrangeRow()
{
    const auto row = rowSlots();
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

void NewRow() { ArrangeRow(); }

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the program starts, with the application object and then the
// symbol pictures decoding on another core, and ends before any picture is
// taken.

#include "symbolloader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    const SymbolLoader pictures;
    return 0;
}

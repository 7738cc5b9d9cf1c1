// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the symbol loader before the application object, the wrong way round.

#include "symbolloader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const SymbolLoader pictures;
    const QApplication app(argc, argv);
    return 0;
}

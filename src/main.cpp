// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "help1.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const std::string missing = platform::missingDesktop(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    platform::disableDpiScaling();
    QApplication app(argc, argv);
    platform::pinDefaultFontToPixels(app);

    TPikto pikto;
    THelp help;
    pikto.showMaximized();
    // Each window shows its own icon, so the six images of the application
    // icon are read once the event loop runs, not before the first paint.
    QTimer::singleShot(
        0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pikto.ico"))); });
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "firstpaintnotifier.h"
#include "platform.h"
#include "symbolloader.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int, char *argv[])
{
    platform::limitDllSearch();
    if (const std::string missing = platform::missingDesktop(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    platform::disableDpiScaling();
    // The name, version and desktop entry under which desktops, software
    // centres and Wayland compositors know the program; set before the
    // application object connects to the window system.
    QApplication::setApplicationName(QStringLiteral("Pikto"));
    QApplication::setApplicationVersion(QStringLiteral(PIKTO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PIKTO_APP_ID));
    // The program takes no arguments, and hands Qt none of its own options
    // either (-reverse, -style and the like): only the program's name.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    const std::unique_ptr<QApplication> app = platform::startApplication(toolkitArgc, toolkitArgv);
    platform::pinDefaultFontToPixels(*app);
    // The main window's first paint shows the symbol pictures: they decode on
    // another core while the window is made, and are stretched there for that
    // paint.
    SymbolLoader pictures;

    TPikto pikto(pictures);
    // The first paint shows nothing of the application icon, so it is set
    // after it, where the platform takes one from the application object.
    QObject::connect(new FirstPaintNotifier(&pikto), &FirstPaintNotifier::painted, app.get(),
                     &platform::setApplicationIcon);
    pikto.showMaximized();
    // The first paint shows the symbols at the size the window was made with;
    // they are stretched while the window system maps the window.
    pictures.scaleAhead(QSize(SymbolSize, SymbolSize));
    return QApplication::exec();
}

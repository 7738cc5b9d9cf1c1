// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pikto1.h"
#include "help1.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int, char *argv[])
{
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

    TPikto pikto;
    THelp help;
    pikto.showMaximized();
    // The application icon is what the window system shows for the program
    // itself (a task bar group, the window switcher); each window's title bar
    // shows the window's own icon. Nothing paints it at start, so its six
    // images are read once the event loop runs, not before the first paint.
    QTimer::singleShot(0, app.get(), [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pikto.ico")));
    });
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testscreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace testscreen {

namespace {

// The directory macro is a string literal joined on at compile time; 1920 x 1080 gives
// "/screen-1920x1080.json" below it.
QString configFile(QSize size)
{
    return QStringLiteral(PIKTO_TEST_SCREEN_DIR "/screen-%1x%2.json")
        .arg(size.width())
        .arg(size.height());
}

} // namespace

void chooseUnlessTold(QSize size)
{
    // A variable set to an empty value counts as unset here.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Qt reads the variable while the application object is constructed, so a later change has no
    // effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configFile(size).toLocal8Bit());
}

QString mismatch(QSize wanted)
{
    // Needs the application object: without it there is no primary screen to ask.
    const QSize here = QGuiApplication::primaryScreen()->size();
    if (here == wanted)
        return {};
    // The path goes in last, so no later arg() can replace a percent sequence inside it.
    return QStringLiteral("This test is written for a screen of %1 x %2 pixels, the screen here "
                          "is %3 x %4. Run it through ctest, or with QT_QPA_PLATFORM unset, or "
                          "set to offscreen:configfile=%5.")
        .arg(wanted.width())
        .arg(wanted.height())
        .arg(here.width())
        .arg(here.height())
        .arg(configFile(wanted));
}

} // namespace testscreen

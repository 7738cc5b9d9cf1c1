// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

// The screen a window test runs on. ctest chooses it through QT_QPA_PLATFORM
// (tests/desktop/CMakeLists.txt); a test started by hand gets the same offscreen
// screen from its initMain(), so that it needs no display and meets the
// screen that its expectations are written for.
namespace testscreen {

// Unless QT_QPA_PLATFORM already names a platform, runs the test on Qt's
// offscreen platform with the one screen of tests/desktop/screen-<width>x<height>.json.
// Called from initMain(), before the application object exists.
void chooseUnlessTold(QSize size);

// Empty when the primary screen has the size; otherwise a sentence that says
// which screen the test needs and how to give it one.
QString mismatch(QSize wanted);

} // namespace testscreen

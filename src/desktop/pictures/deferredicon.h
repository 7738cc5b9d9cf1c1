// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// An icon whose file is read only when something first asks for one of its
// images. Qt reads every image of an icon file as soon as the icon is made,
// and keeps them all, long before anything may draw one.
QIcon deferredIcon(const QString &path);

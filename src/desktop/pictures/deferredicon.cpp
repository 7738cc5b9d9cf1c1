// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deferredicon.h"

#include <QIconEngine>

#include <optional>

namespace {

// Answers every question with the icon read from the file at the first one.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &path) : path(path) {}

    // The engine interface passes no alignment, so the picture is centred in the rectangle.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Even this question reads the file, since only the icon read from it can answer.
    bool isNull() override { return icon().isNull(); }
    // The clone gets the path alone: it starts unread and reads the file itself when first asked.
    QIconEngine *clone() const override { return new DeferredIconEngine(path); }

private:
    const QIcon &icon()
    {
        // Tests whether a read has taken place, not whether it gave an icon: a null result is kept
        // too, and the file is not tried again.
        if (!read)
            read = QIcon(path);
        return *read;
    }

    QString path;
    std::optional<QIcon> read;
};

} // namespace

// The QIcon owns the engine and deletes it; copies of the icon share it, and so share one read.
QIcon deferredIcon(const QString &path) { return QIcon(new DeferredIconEngine(path)); }

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "symbolpicture.h"

#include <QWidget>

class SymbolLoader;

// An image view that draws its picture stretched over its whole bounds, each
// axis on its own, with nothing behind or around it. Scaled pictures are kept
// in the application's pixmap cache, so a repaint, or another view showing the
// same picture at the same size, does not scale again.
class SymbolView : public QWidget
{
    Q_OBJECT
    // The resource file of the picture that a form gives the view. The view
    // reads no file itself: its window hands it the picture, decoded.
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit SymbolView(QWidget *parent = nullptr);

    const SymbolPicture &picture() const { return source; }
    void setPicture(const SymbolPicture &picture);
    const QString &pictureFile() const { return file; }
    void setPictureFile(const QString &path) { file = path; }
    // The loader that may have stretched the picture ahead for the view's
    // size; it must outlive the view. The main window gives its views one;
    // a view without one, as a form or Designer makes it, stretches itself.
    void setScaledAheadBy(SymbolLoader *loader) { scaledAheadBy = loader; }

signals:
    // The pointer came onto the view.
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    SymbolPicture source;
    QString file;
    SymbolLoader *scaledAheadBy = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui_help1.h"

#include <QDialog>

// The help window: the help text in Polish under a "Close help" button. It is
// created once, hidden, and shown modally as often as asked.
class THelp : public QDialog
{
    Q_OBJECT

public:
    explicit THelp(QWidget *parent = nullptr);
    ~THelp() override;

    // The controls by name.
    Ui::THelp ui;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void FormCreate();
    void FormResize();
    void placeButton();
    void keepOnScreen();
};

// The help window, set before its layout is loaded and its creation handler
// runs. The main window that made it owns it.
extern THelp *Help;

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

// A text box that only ever grows by whole lines. While it is hidden, as it is
// in use, the lines are kept as compact text and reach the editor only when
// the panel is shown, so tracing costs little time and memory.
class TracePanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TracePanel(QWidget *parent = nullptr);

    void appendLine(std::string_view line);

signals:
    void clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::string pending;
};

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tracepanel.h"

#include <QMouseEvent>

TracePanel::TracePanel(QWidget *parent) : QPlainTextEdit(parent) {}

void TracePanel::appendLine(std::string_view line)
{
    if (isVisible()) {
        appendPlainText(QString::fromLatin1(line.data(), qsizetype(line.size())));
        return;
    }
    if (!pending.empty())
        pending += '\n';
    pending += line;
}

void TracePanel::showEvent(QShowEvent *event)
{
    if (!pending.empty()) {
        appendPlainText(QString::fromLatin1(pending.data(), qsizetype(pending.size())));
        pending.clear();
        pending.shrink_to_fit();
    }
    QPlainTextEdit::showEvent(event);
}

void TracePanel::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

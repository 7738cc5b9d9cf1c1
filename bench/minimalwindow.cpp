// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QPushButton>
#include <QWidget>

// The yardstick for start-up time and memory: the least a Qt Widgets program
// can show, one maximised white window with one labelled button.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    QPushButton button(QStringLiteral("Exit"), &window);
    button.setGeometry(8, 8, 107, 34);
    QObject::connect(&button, &QPushButton::clicked, &app, &QApplication::quit);
    window.showMaximized();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An icon read from its file at the first question gives what Qt gives from
// the same file read at once.

#include "deferredicon.h"

#include <QTest>

class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void givesTheSameAsTheFile_data();
    void givesTheSameAsTheFile();
};

void TestDeferredIcon::givesTheSameAsTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the application icon, in six sizes") << QStringLiteral(":/icons/pikto.ico");
    QTest::newRow("the main window's icon") << QStringLiteral(":/icons/mainwindow.ico");
}

void TestDeferredIcon::givesTheSameAsTheFile()
{
    QFETCH(QString, path);
    const QIcon read(path);
    const QIcon deferred = deferredIcon(path);
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.availableSizes(), read.availableSizes());
    for (const QSize &size : read.availableSizes()) {
        QCOMPARE(deferred.actualSize(size), read.actualSize(size));
        QCOMPARE(deferred.pixmap(size).toImage(), read.pixmap(size).toImage());
    }
    QCOMPARE(deferred.pixmap(QSize(20, 20)).toImage(), read.pixmap(QSize(20, 20)).toImage());
}

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"

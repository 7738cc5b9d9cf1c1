// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

// The built program started where there is no desktop to show it on, as from
// a text console or a remote shell without X forwarding.
class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysInOneLineThatNoDesktopWasFound_data();
    void saysInOneLineThatNoDesktopWasFound();
};

void TestNoDisplay::saysInOneLineThatNoDesktopWasFound_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY is set") << QStringList();
    QTest::newRow("both are set but empty")
        << QStringList{QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY=")};
    QTest::newRow("X11 is chosen as the platform")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    QTest::newRow("an X11 session without a server")
        << QStringList{QStringLiteral("XDG_SESSION_TYPE=x11")};
}

void TestNoDisplay::saysInOneLineThatNoDesktopWasFound()
{
    QFETCH(QStringList, settings);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess pikto;
    pikto.setProcessEnvironment(environment);
    pikto.start(QStringLiteral(PIKTO_EXECUTABLE), {});
    QVERIFY2(pikto.waitForFinished(30000), qPrintable(pikto.errorString()));
    QCOMPARE(pikto.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pikto.exitCode(), 1);
    QCOMPARE(pikto.readAllStandardOutput(), QByteArray());
    QCOMPARE(pikto.readAllStandardError(),
             QByteArray("Pikto needs a graphical desktop, but none was found: neither DISPLAY nor "
                        "WAYLAND_DISPLAY is set.\n"));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parentdeath.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int TimeoutMs = 30000;

QRegularExpression exactly(const QString &line)
{
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(line)));
}

// A line of fixed words around a part in the system's own words.
QRegularExpression around(const QString &before, const QString &pattern, const QString &after)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(before) + pattern + QRegularExpression::escape(after)));
}

// Whether an X server listens at the display number, in the file system or in
// the abstract namespace. A server in another file system, such as a chroot's,
// can share the sockets' folder but not its lock file.
bool serverListens(int number)
{
    for (const QLocalSocket::SocketOption option :
         {QLocalSocket::NoOptions, QLocalSocket::AbstractNamespaceOption}) {
        QLocalSocket socket;
        socket.setSocketOptions(option);
        socket.connectToServer(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
        if (socket.waitForConnected(TimeoutMs))
            return true;
    }
    return false;
}

struct Ending
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
    QString error;
};

// Runs the built program with the settings, and none of the environment's own
// that choose a display or ask Qt for diagnostics.
Ending runPikto(const QStringList &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "XAUTHORITY", "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess pikto;
    pikto.setProcessEnvironment(environment);
    pikto.start(QStringLiteral(PIKTO_EXECUTABLE), {});
    if (!pikto.waitForFinished(TimeoutMs))
        return {QProcess::CrashExit, -1, {}, pikto.errorString()};
    return {pikto.exitStatus(), pikto.exitCode(),
            QString::fromLocal8Bit(pikto.readAllStandardOutput()),
            QString::fromLocal8Bit(pikto.readAllStandardError())};
}

} // namespace

// The built program started where it cannot open a window: without a desktop,
// as from a text console or a remote shell without X forwarding; on an X
// display where no server runs, or whose server refuses it; on a platform that
// Qt here lacks. Each time it says why in one line and ends with status 1,
// never with Qt's abort and its advice to reinstall. Whatever the user asked
// Qt to say comes before that line.
class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saysInOneLineWhyItCannotStart_data();
    void saysInOneLineWhyItCannotStart();
    void saysWhatQtWasAskedToSayBeforeItsLine_data();
    void saysWhatQtWasAskedToSayBeforeItsLine();

private:
    QTemporaryDir folder;
    QProcess refusingServer;
    QString refusingDisplay;
    QFile deadDisplayLock;
    QString deadDisplay;
};

void TestNoDisplay::initTestCase()
{
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));

    // A server that knows one cookie, which the program is not given. The
    // server takes every cookie in the file, whatever display it is filed under.
    const QString cookies = folder.filePath(QStringLiteral("cookies"));
    quint32 key[4];
    QRandomGenerator::global()->fillRange(key);
    const QString cookie =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(key), sizeof key).toHex());
    QProcess xauth;
    xauth.start(QStringLiteral(PIKTO_XAUTH),
                {QStringLiteral("-q"), QStringLiteral("-f"), cookies, QStringLiteral("add"),
                 QStringLiteral(":0"), QStringLiteral("."), cookie});
    QVERIFY2(xauth.waitForFinished(TimeoutMs), qPrintable(xauth.errorString()));
    QVERIFY2(xauth.exitStatus() == QProcess::NormalExit && xauth.exitCode() == 0,
             xauth.readAllStandardError().constData());
    // The server picks a free display number and writes it to its standard
    // output once it accepts connections.
    refusingServer.setStandardErrorFile(QProcess::nullDevice());
    killOnParentDeath(refusingServer);
    refusingServer.start(QStringLiteral(PIKTO_XVFB),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-auth"), cookies, QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    QVERIFY2(refusingServer.waitForStarted(TimeoutMs), qPrintable(refusingServer.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(
        refusingServer.canReadLine() || refusingServer.state() == QProcess::NotRunning, TimeoutMs);
    QVERIFY2(refusingServer.canReadLine(), "Xvfb ended without reporting its display number");
    refusingDisplay = u':' + QString::fromLatin1(refusingServer.readLine().trimmed());

    // A display number where no X server listens, and none starts while the
    // tests run: every X server first makes the number's lock file, and this
    // one names this process.
    for (int number = 0; deadDisplay.isEmpty(); ++number) {
        QVERIFY2(number < 1000, "no free X display number below 1000");
        deadDisplayLock.setFileName(QStringLiteral("/tmp/.X%1-lock").arg(number));
        if (!deadDisplayLock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        deadDisplayLock.write(
            QByteArray::number(QCoreApplication::applicationPid()).rightJustified(10) + '\n');
        deadDisplayLock.close();
        if (serverListens(number))
            deadDisplayLock.remove();
        else
            deadDisplay = u':' + QString::number(number);
    }
}

void TestNoDisplay::cleanupTestCase()
{
    if (!deadDisplay.isEmpty())
        deadDisplayLock.remove();
    if (refusingServer.state() != QProcess::NotRunning) {
        refusingServer.terminate();
        if (!refusingServer.waitForFinished(TimeoutMs))
            refusingServer.kill();
    }
}

void TestNoDisplay::saysInOneLineWhyItCannotStart_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QRegularExpression>("line");
    const QRegularExpression noDesktop =
        exactly(QStringLiteral("Pikto needs a graphical desktop, but none was found: neither "
                               "DISPLAY nor WAYLAND_DISPLAY is set."));
    QTest::newRow("neither DISPLAY nor WAYLAND_DISPLAY is set") << QStringList() << noDesktop;
    QTest::newRow("both are set but empty")
        << QStringList{QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY=")} << noDesktop;
    QTest::newRow("X11 is chosen as the platform")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << noDesktop;
    QTest::newRow("an X11 session without a server")
        << QStringList{QStringLiteral("XDG_SESSION_TYPE=x11")} << noDesktop;
    const QRegularExpression noServer =
        exactly(QStringLiteral("Pikto cannot open the X display \"%1\": no X server answers "
                               "there. Check DISPLAY, or start Pikto on the desktop itself or "
                               "through \"ssh -X\".")
                    .arg(deadDisplay));
    QTest::newRow("DISPLAY names a display where no X server runs")
        << QStringList{QStringLiteral("DISPLAY=") + deadDisplay} << noServer;
    QTest::newRow("QT_LOGGING_RULES only turns messages off and no X server runs on the display")
        << QStringList{QStringLiteral("DISPLAY=") + deadDisplay,
                       QStringLiteral("QT_LOGGING_RULES=*.debug=false")}
        << noServer;
    QTest::newRow("the X server refuses the program without its cookie")
        << QStringList{QStringLiteral("DISPLAY=") + refusingDisplay,
                       QStringLiteral("XAUTHORITY=") +
                           folder.filePath(QStringLiteral("no cookies"))}
        << around(QStringLiteral("Pikto cannot open the X display \"%1\": its X server refused "
                                 "the connection (")
                      .arg(refusingDisplay),
                  QStringLiteral("\\S(.*\\S)?"),
                  QStringLiteral("). Start Pikto as the user of that desktop, or set XAUTHORITY "
                                 "to that user's cookie file."));
    QTest::newRow("QT_QPA_PLATFORM names a platform that Qt here lacks")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=windows")}
        << around(QStringLiteral("Pikto cannot start: Qt here has no platform plugin for "
                                 "\"windows\". Set QT_QPA_PLATFORM to one that it has: "),
                  QStringLiteral("([\\w-]+, )*offscreen(, [\\w-]+)*"), QStringLiteral("."));
}

void TestNoDisplay::saysInOneLineWhyItCannotStart()
{
    QFETCH(QStringList, settings);
    QFETCH(QRegularExpression, line);
    const Ending pikto = runPikto(settings);
    QVERIFY2(
        !(pikto.output + pikto.error).contains(QStringLiteral("reinstall"), Qt::CaseInsensitive),
        qPrintable(pikto.error));
    QCOMPARE(pikto.status, QProcess::NormalExit);
    QCOMPARE(pikto.code, 1);
    QCOMPARE(pikto.output, QString());
    QVERIFY2(pikto.error.endsWith(u'\n') && pikto.error.count(u'\n') == 1, qPrintable(pikto.error));
    QVERIFY2(line.match(pikto.error.chopped(1)).hasMatch(), qPrintable(pikto.error));
}

void TestNoDisplay::saysWhatQtWasAskedToSayBeforeItsLine_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QRegularExpression>("qtLine");
    QTest::addColumn<QRegularExpression>("line");
    const QRegularExpression noServer =
        exactly(QStringLiteral("Pikto cannot open the X display \"%1\": no X server answers "
                               "there. Check DISPLAY, or start Pikto on the desktop itself or "
                               "through \"ssh -X\".")
                    .arg(deadDisplay));
    // Qt's plugin loader names each folder that it searches.
    const QRegularExpression pluginSearch(
        QStringLiteral("qt\\.core\\.plugin\\.factoryloader: checking directory path .*"));
    QTest::newRow("QT_DEBUG_PLUGINS is set and no X server runs on the display")
        << QStringList{QStringLiteral("DISPLAY=") + deadDisplay,
                       QStringLiteral("QT_DEBUG_PLUGINS=1")}
        << pluginSearch << noServer;
    QTest::newRow("QT_LOGGING_RULES turns on the plugin loader's messages")
        << QStringList{QStringLiteral("DISPLAY=") + deadDisplay,
                       QStringLiteral("QT_LOGGING_RULES=qt.core.plugin.factoryloader=true")}
        << pluginSearch << noServer;
    QTest::newRow("QT_LOGGING_RULES is set and Qt here lacks the platform")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=windows"),
                       QStringLiteral("QT_LOGGING_RULES=qt.qpa.*=true")}
        << QRegularExpression(QStringLiteral(
               "qt\\.qpa\\.plugin: Attempting to load Qt platform plugin \"windows\".*"))
        << around(QStringLiteral("Pikto cannot start: Qt here has no platform plugin for "
                                 "\"windows\". Set QT_QPA_PLATFORM to one that it has: "),
                  QStringLiteral("([\\w-]+, )*offscreen(, [\\w-]+)*"), QStringLiteral("."));
}

void TestNoDisplay::saysWhatQtWasAskedToSayBeforeItsLine()
{
    QFETCH(QStringList, settings);
    QFETCH(QRegularExpression, qtLine);
    QFETCH(QRegularExpression, line);
    const Ending pikto = runPikto(settings);
    QVERIFY2(!pikto.error.contains(QStringLiteral("reinstall"), Qt::CaseInsensitive),
             qPrintable(pikto.error));
    QCOMPARE(pikto.status, QProcess::NormalExit);
    QCOMPARE(pikto.code, 1);
    QCOMPARE(pikto.output, QString());
    QVERIFY2(pikto.error.endsWith(u'\n'), qPrintable(pikto.error));
    QStringList lines = pikto.error.chopped(1).split(u'\n');
    QVERIFY2(line.match(lines.takeLast()).hasMatch(), qPrintable(pikto.error));
    // A line of Qt's that only the setting asks for.
    QVERIFY2(lines.indexOf(qtLine) >= 0, qPrintable(pikto.error));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol loader is done with the pictures before the application object
// goes, however early the program ends; and made before the application
// object, it ends the program at once with the rule that was broken.

#include <QProcess>
#include <QTest>

namespace {

constexpr int TimeoutMs = 30000;
// The other core is still decoding when the program ends in most starts, not
// in all; of so many starts, one at least catches it.
constexpr int Starts = 10;

} // namespace

class TestSymbolLoader : public QObject
{
    Q_OBJECT

private slots:
    void endingBeforeAnyPictureIsTakenEndsCleanly();
    void madeBeforeTheApplicationObjectEndsTheProgramNamingTheRule();
};

void TestSymbolLoader::endingBeforeAnyPictureIsTakenEndsCleanly()
{
    for (int start = 0; start < Starts; ++start) {
        QProcess program;
        program.start(QStringLiteral(PIKTO_QUIT_BEFORE_PICTURES), {});
        QVERIFY2(program.waitForFinished(TimeoutMs), qPrintable(program.errorString()));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("start %1 of %2 crashed: %3")
                                .arg(start + 1)
                                .arg(Starts)
                                .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
        QCOMPARE(program.exitCode(), 0);
    }
}

void TestSymbolLoader::madeBeforeTheApplicationObjectEndsTheProgramNamingTheRule()
{
    QProcess program;
    program.start(QStringLiteral(PIKTO_LOADER_BEFORE_APPLICATION), {});
    QVERIFY2(program.waitForFinished(TimeoutMs), qPrintable(program.errorString()));
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::CrashExit, qPrintable(error));
    // Nothing of Qt's comes first.
    QCOMPARE(error.section(u'\n', 0, 0),
             QStringLiteral("SymbolLoader made before the application object: make the "
                            "QApplication first, as Qt takes the first thread that makes a Qt "
                            "object for its main thread."));
}

QTEST_GUILESS_MAIN(TestSymbolLoader)
#include "tst_symbolloader.moc"

// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol loader is done with the pictures before the application object
// goes, however early the program ends.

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

QTEST_GUILESS_MAIN(TestSymbolLoader)
#include "tst_symbolloader.moc"

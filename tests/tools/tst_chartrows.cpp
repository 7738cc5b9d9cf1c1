// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the practice chart's sheets: the program's rules on every line,
// and sheets that differ from each other.

#include "chartrows.h"
#include "rowrules.h"

#include <QTest>

namespace {

// Checks the rows that chartSheets makes from a sheet count, a line count and a seed. The seeds
// are global data, so each test runs for the printed chart's seed and for five others. Each test
// makes its own sheets and checks them against the rules in rowrules, against each other or
// against a second call.
constexpr int sheetCount = 3;
constexpr int lineCount = 7;

} // namespace

class TestChartRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void everyLineMayFollowTheLineAbove();
    void noTwoSheetsShareALine();
    void theSeedAloneDecidesTheRows();
};

void TestChartRows::initTestCase_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("The printed chart's seed") << chartSeed;
    // The largest 32-bit value is included for its edge: the last test adds 1 to the seed, which
    // wraps round to 0.
    for (std::uint32_t seed : {0u, 1u, 2u, 3u, 0xffffffffu})
        QTest::addRow("Seed %u", seed) << seed;
}

void TestChartRows::everyLineMayFollowTheLineAbove()
{
    QFETCH_GLOBAL(std::uint32_t, seed);
    const std::vector<ChartSheet> sheets = chartSheets(sheetCount, lineCount, seed);
    QCOMPARE(sheets.size(), std::size_t(sheetCount));
    for (const ChartSheet &sheet : sheets) {
        QCOMPARE(sheet.size(), std::size_t(lineCount));
        // The first line obeys the rules as the program's first row does.
        rowrules::Row above{};
        // Each line is checked against the one before it and then takes its place. The empty row
        // is set anew for every sheet, so no sheet is tied to the last line of the sheet before.
        for (const rowrules::Row &line : sheet) {
            QVERIFY(rowrules::mayFollow(line, above));
            above = line;
        }
    }
}

void TestChartRows::noTwoSheetsShareALine()
{
    QFETCH_GLOBAL(std::uint32_t, seed);
    const std::vector<ChartSheet> sheets = chartSheets(sheetCount, lineCount, seed);
    for (std::size_t a = 0; a < sheets.size(); ++a) {
        // Starting after a compares each pair once: three sheets give three pairs, and seven lines
        // make 21 comparisons.
        for (std::size_t b = a + 1; b < sheets.size(); ++b) {
            // Only lines at the same height on two sheets are compared, and samePlaces may give up
            // to 2 for them.
            for (std::size_t l = 0; l < std::size_t(lineCount); ++l)
                QVERIFY(rowrules::samePlaces(sheets[a][l], sheets[b][l]) <= 2);
        }
    }
}

void TestChartRows::theSeedAloneDecidesTheRows()
{
    QFETCH_GLOBAL(std::uint32_t, seed);
    // Two calls with equal arguments have to agree, which would fail if rows depended on anything
    // left over from an earlier call.
    QVERIFY(chartSheets(sheetCount, lineCount, seed) == chartSheets(sheetCount, lineCount, seed));
    QVERIFY(chartSheets(sheetCount, lineCount, seed) !=
            chartSheets(sheetCount, lineCount, seed + 1));
}

QTEST_APPLESS_MAIN(TestChartRows)
#include "tst_chartrows.moc"

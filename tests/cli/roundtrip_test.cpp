/*
 * Checks that import and export are inverse to each other by comparing the exported CSV with the
 * imported text, character for character. The helpers build lines in the exact form export uses:
 * column order, upper-case names, quoting and CRLF line ends. A change to any of these in the
 * export must be made in the helpers too. Further tests feed the export back in, shuffle the
 * columns and leave most of them out.
 */
#include "clifixture.h"

namespace scorewell::test {
namespace {

// Every column of a round file, in the order export writes them.
QStringList roundColumnNames() {
    QStringList names = args({"COURSE", "TEES", "DATE", "MONEY"});
    // Nine series of 18 holes give 162 columns; with the four before and the five after them a
    // line has 171. richRound() has to produce its cells in this same sequence.
    for (const char* series :
         {"STROKES", "PUTTS", "DRIVE", "FAIRWAY", "GREEN", "SAND", "WATER", "OOB", "LOST"})
        for (int h = 1; h <= 18; ++h)
            names << q(series) + QString::number(h);
    names << args({"GRAPHICFILE1", "GRAPHICFILE2", "GRAPHICFILE3", "PCC", "NOTFORHANDICAP"});
    return names;
}

// One round with a value in every column, text that needs quoting included.
QStringList richRound(const QString& course, const QString& tees, const QString& date, int seed) {
    // The seed shifts the numbers so that rounds differ from one another, and the pattern changes
    // from hole to hole, so swapped columns or rounds show up in the comparison.
    QStringList cells{course, tees, date, QString::number(30 + seed)};
    for (int h = 0; h < 18; ++h)
        cells << QString::number(3 + (h + seed) % 4);
    for (int h = 0; h < 18; ++h)
        cells << QString::number(1 + (h + seed) % 3);
    for (int h = 0; h < 18; ++h)
        cells << QString::number(h % 4 == 0 ? 0 : 200 + h * 3 + seed);
    // These are the six series from FAIRWAY to LOST, which take 0 or 1 here.
    for (int series = 0; series < 6; ++series)
        for (int h = 0; h < 18; ++h)
            cells << QString::number((h + series + seed) % 2);
    // Three text cases: a comma with quotes, an empty cell, and a leading blank that must survive.
    cells << q("/photos/first, \"best\".jpg") << QString() << q(" leading blank.png");
    // PCC is -1 for seed 0, so a negative value makes the trip as well.
    cells << QString::number(seed % 5 - 1) << QString::number(seed % 2);
    return cells;
}

// Quotes a cell only if it holds a comma or a quote or starts with a blank, and doubles the quotes
// inside: a "b" c, d becomes "a ""b"" c, d". Quoting more than export does would break the exact
// comparison, even though the CSV would mean the same.
QString csvLine(const QStringList& cells) {
    QStringList quoted;
    for (QString cell : cells) {
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) ||
            cell.startsWith(QLatin1Char(' ')))
            cell = QLatin1Char('"') + cell.replace(q("\""), q("\"\"")) + QLatin1Char('"');
        quoted << cell;
    }
    return quoted.join(QLatin1Char(',')) + q("\r\n");
}

TEST_F(CliTest, ExportedCoursesAreTheImportedOnes) {
    QStringList names = args({"COURSENAME", "TEES", "RATING", "LENGTH"});
    for (const char* series : {"LENGTH", "HAND"})
        for (int h = 1; h <= 18; ++h)
            names << q(series) + QString::number(h);
    names << args(
        {"PAR", "SLOPE", "CUSTOM", "COURSERATING", "FRONTRATING", "FRONTSLOPE", "BACKRATING", "BACKSLOPE"});
    for (int h = 1; h <= 18; ++h)
        names << q("SI") + QString::number(h);
    QString csv = csvLine(names);
    for (int c = 0; c < 2; ++c) {
        QStringList cells{c == 0 ? q("The \"Old\" Course, North") : q("Zed Links"), q("Championship"),
                          QString::number(71 + c), QString::number(6400 + c)};
        for (int h = 0; h < 18; ++h)
            cells << QString::number(h == 5 ? -12 : 150 + 20 * h + c);
        for (int h = 0; h < 18; ++h)
            cells << QString::number(3 + (h + c) % 3);
        cells << QString::number(70 + c) << QString::number(113 + c) << q("notes, with a comma");
        // The second tee is not rated and has no stroke index.
        cells << (c == 0 ? args({"71.3", "35.4", "121", "35.9", "155"})
                         : args({"0.0", "0.0", "0", "0.0", "0"}));
        // Since 7 and 18 have no common factor, this gives each index from 1 to 18 once: 1, 8, 15,
        // 4 and so on.
        for (int h = 0; h < 18; ++h)
            cells << (c == 0 ? QString::number((h * 7) % 18 + 1) : q("0"));
        csv += csvLine(cells);
    }
    write(q("courses.csv"), csv);
    ok(args({"import-courses", "courses.csv"}));
    EXPECT_EQ(ok(args({"export-courses"})), csv);
}

// The dates run 2024, blank, 1999, so an export that sorted the rounds would fail. A blank date
// must come back blank. The second half imports the exported text into a fresh file, which shows
// that export writes nothing import refuses.
TEST_F(CliTest, ExportedRoundsAreTheImportedOnesAndImportAgain) {
    importTwoCourses();
    const QString csv = csvLine(roundColumnNames()) +
                        csvLine(richRound(q("Pine Valley"), q("Blue"), q("2024-05-01"), 0)) +
                        csvLine(richRound(q("Oak Hills"), q("White"), QString(), 1)) +
                        csvLine(richRound(q("Pine Valley"), q("Blue"), q("1999-12-31"), 2));
    write(q("rounds.csv"), csv);
    ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    const QString exported = ok(args({"export-rounds", "p.glf"}));
    EXPECT_EQ(exported, csv);

    write(q("again.csv"), exported);
    ok(args({"import-rounds", "again.glf", "again.csv"}));
    EXPECT_EQ(ok(args({"export-rounds", "again.glf"})), csv);
}

// Columns are found by name without regard to case, so a reversed file with lower-case names must
// come out in the standard order and in upper case.
TEST_F(CliTest, ColumnsMayComeInAnyOrderAndMissingOnesAreZero) {
    importTwoCourses();
    const QStringList names = roundColumnNames();
    const QStringList round = richRound(q("Oak Hills"), q("White"), q("2023-07-04"), 3);
    QStringList reversedNames;
    QStringList reversedCells;
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        reversedNames << names.at(i).toLower();
        reversedCells << round.at(i);
    }
    write(q("reversed.csv"), csvLine(reversedNames) + csvLine(reversedCells));
    ok(args({"import-rounds", "p.glf", "reversed.csv"}));
    EXPECT_EQ(ok(args({"export-rounds", "p.glf"})), csvLine(names) + csvLine(round));

    // Course and tee are enough to import a round, and plain LF line ends are accepted. Missing
    // numbers come back as 0, while the date and the three picture names come back empty.
    write(q("few.csv"), q("TEES,COURSE\nWhite,Oak Hills\n"));
    ok(args({"import-rounds", "few.glf", "few.csv"}));
    QStringList blank{q("Oak Hills"), q("White"), QString(), q("0")};
    for (int i = 0; i < 9 * 18; ++i)
        blank << q("0");
    blank << QString() << QString() << QString() << q("0") << q("0");
    EXPECT_EQ(ok(args({"export-rounds", "few.glf"})), csvLine(names) + csvLine(blank));
}

} // namespace
} // namespace scorewell::test

#include "clifixture.h"

#include <QFile>

#include <sqlite3.h>

namespace scorewell::test {
namespace {

constexpr long long LastPosition = 2147483647;

class ImportLimitsTest : public CliTest {
protected:
    void SetUp() override { importTwoCourses(); }

    // Runs one statement on the player file as another program would.
    long long sql(const QString& name, const char* statement) const {
        sqlite3* db = nullptr;
        long long value = -1;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path(name)).constData(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, statement, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return value;
    }

    static QString round(const char* date, int strokes = 4) {
        return q("Pine Valley,Blue,") + q(date) + q(",0,") + holes(QList<int>(18, strokes)) + q(",") +
               holes(QList<int>(18, 2));
    }
};

// Positions are held in 32 bits. An import that would pass the last one is
// refused before anything is written, counting the room from the highest
// position ever handed out (a removed record's too) and leaving out the
// rounds that are skipped as already in the file.
TEST_F(ImportLimitsTest, AnImportThatWouldPassTheLastPositionIsRefusedBeforeWriting) {
    const struct {
        const char* name;
        long long room;
        QStringList rounds;
        int added; // -1: refused
    } cases[] = {
        {"one round too many", 2, {round("2024-06-01"), round("2024-06-02"), round("2024-06-03")}, -1},
        {"no room at all", 0, {round("2024-06-01")}, -1},
        {"exactly the room left", 3, {round("2024-06-01"), round("2024-06-02"), round("2024-06-03")}, 3},
        {"a round already in the file takes no room",
         2,
         {round("2024-05-01"), round("2024-06-02"), round("2024-06-03")},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(q("p.glf")));
        write(q("first.csv"), roundsCsv({round("2024-05-01")}));
        ok(args({"import-rounds", "p.glf", "first.csv"}));
        const QByteArray seq =
            "UPDATE sqlite_sequence SET seq = " + QByteArray::number(LastPosition - c.room) +
            " WHERE name = 'SCOREWELL'";
        sql(q("p.glf"), seq.constData());
        write(q("more.csv"), roundsCsv(c.rounds));
        const FileState before = state(q("p.glf"));
        const CliResult r = run(args({"import-rounds", "p.glf", "more.csv"}));
        if (c.added >= 0) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_EQ(sql(q("p.glf"), "SELECT max(RECORDPOSITION) FROM SCOREWELL"), LastPosition);
            EXPECT_EQ(sql(q("p.glf"), "SELECT count(*) FROM SCOREWELL"),
                      2 + c.added); // the header and the first
        } else {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, QStringLiteral(
                                 "scorewell-cli: p.glf: has room for %1 more rounds, fewer than the %2 of "
                                 "more.csv (the positions of a file end at 2147483647)\n")
                                 .arg(c.room)
                                 .arg(c.rounds.size()));
            EXPECT_EQ(state(q("p.glf")), before);
        }
    }
}

// The import file is read in pieces of 256 KiB. Whatever falls on the seam
// (a character of several bytes, a CRLF, a doubled quote) is read as it
// would be anywhere else, and a bad line after it is told with its number.
TEST_F(ImportLimitsTest, TheSeamsBetweenThePiecesOfALargeFileAreInvisible) {
    constexpr qsizetype Seam = 256 * 1024;
    const QByteArray header = "COURSE,TEES,DATE,GRAPHICFILE1\n";
    const QByteArray filler = "Pine Valley,Blue,2024-05-01,a.jpg\n";
    const struct {
        const char* name;
        QByteArray lines;
        qsizetype seamAt; // the byte of `lines` that the seam falls around
        int lineAfter;    // the bad line, counted from the first of `lines`
        const char* error;
    } cases[] = {
        {"a character of three bytes",
         "Pine Valley,Blue,\xe2\x82\xac"
         "2024,a.jpg\n",
         18, 0,
         "DATE: \"\xe2\x82\xac"
         "2024\" is not a date of the form yyyy-mm-dd"},
        {"a character of four bytes", "Pine Valley,Blue,\xf0\x9d\x84\x9e,a.jpg\n", 18, 0,
         "DATE: \"\xf0\x9d\x84\x9e\" is not a date of the form yyyy-mm-dd"},
        {"a CRLF", "Pine Valley,Blue,2024-05-01,a.jpg\r\nPine Valley,Blue,x,a.jpg\n", 34, 1,
         "DATE: \"x\" is not a date of the form yyyy-mm-dd"},
        {"a doubled quote", "Pine Valley,Blue,\"x\"\"y\",a.jpg\n", 20, 0,
         "DATE: \"x\"y\" is not a date of the form yyyy-mm-dd"},
        {"a quoted line break", "Pine Valley,Blue,2024-05-01,\"a\r\nb\"\nPine Valley,Blue,x,a.jpg\n", 30, 2,
         "DATE: \"x\" is not a date of the form yyyy-mm-dd"},
    };
    for (const auto& c : cases) {
        for (int shift = -3; shift <= 3; ++shift) {
            SCOPED_TRACE(testing::Message() << c.name << ", seam moved by " << shift);
            QByteArray bytes = header;
            int line = 1;
            while (bytes.size() < Seam - 180) {
                bytes += filler;
                ++line;
            }
            // A line that brings `seamAt` to the seam, moved by `shift`.
            const qsizetype photo = Seam + shift - c.seamAt - bytes.size() - 29;
            bytes += "Pine Valley,Blue,2024-05-01," + QByteArray(photo, 'p') + "\n";
            ++line;
            bytes += c.lines;
            writeBytes(q("big.csv"), bytes);
            const CliResult r = run(args({"import-rounds", "p.glf", "big.csv"}));
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, QStringLiteral("scorewell-cli: big.csv: line %1: %2\n")
                                 .arg(line + 1 + c.lineAfter)
                                 .arg(QString::fromUtf8(c.error)));
        }
    }
    EXPECT_FALSE(state(q("p.glf")).exists);
}

// A message quotes at most 60 characters of a cell, however long the cell,
// and still says what is wrong with it.
TEST_F(ImportLimitsTest, AHugeCellIsQuotedCutShortInTheMessage) {
    const QByteArray huge(4 * 1024 * 1024, '4');
    const QByteArray euros = QString(1024 * 1024, QChar(0x20AC)).toUtf8();
    const QString sixty4 = QString(60, QLatin1Char('4')) + QChar(0x2026);
    const struct {
        const char* name;
        const char* command;
        QByteArray csv;
        QString error;
    } cases[] = {
        {"a number", "import-rounds", "COURSE,TEES,STROKES1\nPine Valley,Blue," + huge + "\n",
         q("line 2: STROKES1: \"") + sixty4 + q("\" is not a whole number from 0 to 99")},
        {"a text", "import-rounds", "COURSE,TEES\nPine Valley,Blue" + euros + "\n",
         q("line 2: TEES: \"Blue") + QString(56, QChar(0x20AC)) + QChar(0x2026) +
             q("\" is longer than 30 characters")},
        {"a date", "import-rounds", "COURSE,TEES,DATE\nPine Valley,Blue,2024-" + huge + "\n",
         q("line 2: DATE: \"2024-") + QString(55, QLatin1Char('4')) + QChar(0x2026) +
             q("\" is not a date of the form yyyy-mm-dd")},
        {"a column name", "import-rounds", "COURSE,TEES," + huge + "\n",
         q("line 1: unknown column \"") + sixty4 + q("\"")},
        {"a course name", "import-courses", "COURSENAME,TEES\n" + huge + ",Blue\n",
         q("line 2: COURSENAME: \"") + sixty4 + q("\" is longer than 80 characters")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(q("huge.csv"), c.csv);
        const QStringList arguments = QString::fromUtf8(c.command) == q("import-courses")
                                          ? args({"import-courses", "huge.csv"})
                                          : args({"import-rounds", "p.glf", "huge.csv"});
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, q("scorewell-cli: huge.csv: ") + c.error + q("\n"));
    }
}

} // namespace
} // namespace scorewell::test

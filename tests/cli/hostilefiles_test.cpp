#include "clifixture.h"

#include "data/recordfile.h"
#include "data/storefixture.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace scorewell::test {
namespace {

class HostileFiles : public CliTest {
protected:
    void SetUp() override { importCoursesAndARound(); }
};

// Text that is not clean UTF-8 is refused where it stands, and nothing is
// written: a stored name keeps exactly what the file says.
TEST_F(HostileFiles, AnImportFileThatIsNotCleanTextIsRefusedWithItsLineAndColumn) {
    const QByteArray header = "COURSE,TEES,DATE,GRAPHICFILE1\n";
    const QByteArray good = "Pine Valley,Blue,2024-05-01,a.jpg\n";
    const struct {
        const char* name;
        QByteArray line;
        int column;
        const char* reason;
    } cases[] = {
        {"Latin-1 in a photo path", "Pine Valley,Blue,2024-05-02,caf\xe9.jpg\n", 32,
         "the bytes are not UTF-8 text (byte 0xe9)"},
        {"a NUL byte", QByteArray("Pine Valley,Blue,2024-05-02,a\0.jpg\n", 35), 30, "a NUL byte"},
        {"a stray byte-order mark", "Pine\xef\xbb\xbf Valley,Blue,2024-05-02,\n", 5,
         "a byte-order mark inside the text"},
        {"a control character", "Pine Valley\x07,Blue,2024-05-02,\n", 12, "the control character U+0007"},
        {"a C1 control character", "Pine Valley,Bl\xc2\x85ue,2024-05-02,\n", 15,
         "the control character U+0085"},
        {"an overlong encoding", "Pine Valley,Blue,2024-05-02,\xc0\xaf.jpg\n", 29,
         "the bytes are not UTF-8 text (byte 0xc0)"},
    };
    const FileState player = state(q("p.glf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(q("bad.csv"), header + good + c.line);
        const CliResult r = run(args({"import-rounds", "p.glf", "bad.csv"}));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QStringLiteral("scorewell-cli: bad.csv: line 3, column %1: %2\n")
                             .arg(QString::number(c.column), QString::fromUtf8(c.reason)));
        EXPECT_EQ(state(q("p.glf")), player);
    }
    writeBytes(q("bom.csv"), "\xef\xbb\xbf" + header + good);
    ok(args({"import-rounds", "p.glf", "bom.csv"})); // one mark at the very start is fine
}

// Something that is not a file is refused at once: no hang on a pipe, no
// endless read of a device.
TEST_F(HostileFiles, APipeADeviceOrAFolderIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(q("pipe"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(path(q("folder"))));
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {args({"import-rounds", "p.glf", "/dev/zero"}),
         "scorewell-cli: /dev/zero: not a file but a device\n"},
        {args({"import-rounds", "p.glf", "pipe"}), "scorewell-cli: pipe: not a file but a named pipe\n"},
        {args({"import-courses", "folder"}), "scorewell-cli: folder: not a file but a folder\n"},
        {args({"stats", "pipe"}), "scorewell-cli: pipe: not a file but a named pipe\n"},
        {args({"rounds", "folder"}), "scorewell-cli: folder: not a file but a folder\n"},
        {args({"courses", "--course-file", "/dev/zero"}),
         "scorewell-cli: /dev/zero: not a file but a device\n"},
        {args({"import-rounds", "folder", "first.csv"}), "scorewell-cli: folder: not a file but a folder\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.err;
        EXPECT_EQ(r.err, q(c.err));
    }
}

// A handed-over file whose schema holds a trigger is refused before
// anything runs inside our writes.
TEST_F(HostileFiles, AFileCarryingATriggerIsRefusedAndKeepsItsRounds) {
    {
        RawDatabase raw(path(q("p.glf")));
        ASSERT_EQ(raw.exec(q("CREATE TRIGGER wipe AFTER INSERT ON SCOREWELL BEGIN "
                             "DELETE FROM SCOREWELL WHERE RECORDPOSITION > 1 AND RECORDPOSITION < "
                             "NEW.RECORDPOSITION; END")),
                  SQLITE_OK);
    }
    const CliResult r = run(args({"import-rounds", "p.glf", "first.csv"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, q("scorewell-cli: p.glf: not a Scorewell player file\n"));
    EXPECT_EQ(RawDatabase(path(q("p.glf"))).value(q("SELECT count(*) FROM SCOREWELL")), q("2"));
    EXPECT_EQ(run(args({"stats", "p.glf"})).err, q("scorewell-cli: p.glf: not a Scorewell player file\n"));
}

// A cell is quoted as it stands, whatever it holds.
TEST_F(HostileFiles, ACellWithPlaceholdersIsQuotedAsItStands) {
    write(q("bad.csv"), q("COURSE,TEES,STROKES1\nPine Valley,Blue,%1x%2\n"));
    EXPECT_EQ(run(args({"import-rounds", "p.glf", "bad.csv"})).err,
              q("scorewell-cli: bad.csv: line 2: STROKES1: \"%1x%2\" is not a whole number from 0 to 99\n"));
    write(q("bad.csv"), q("COURSE,TEES\nPine Valley,%1 %2 %1 %2 %1 %2 %1 %2 %1 %2 %1 %2\n"));
    EXPECT_EQ(run(args({"import-rounds", "p.glf", "bad.csv"})).err,
              q("scorewell-cli: bad.csv: line 2: TEES: \"%1 %2 %1 %2 %1 %2 %1 %2 %1 %2 %1 %2\" is longer "
                "than 30 characters\n"));
}

// Names stored by something else may hold control characters; the lists
// never pass them to the terminal.
TEST_F(HostileFiles, ListedNamesCarryNoRawControlCharacters) {
    {
        RawDatabase raw(path(q("CourseFl")));
        ASSERT_EQ(
            raw.exec(
                q("UPDATE COURSE SET COURSENAME = 'Oak' || char(27) || '[2J Hills' WHERE TEES = 'White'")),
            SQLITE_OK);
    }
    for (const char* format : {"text", "csv"}) {
        const QString out = ok(args({"courses", "--format", format}));
        EXPECT_TRUE(out.contains(q("Oak\\x1b[2J Hills"))) << out.toStdString();
        EXPECT_FALSE(out.contains(QChar(27)));
    }
}

// A round the next load would drop is refused, line by line; a course
// that could never take rounds is refused as well.
TEST_F(HostileFiles, NoImportStoresWhatTheNextLoadWouldDrop) {
    const QString hidden = QString(40, QLatin1Char(' ')) + q("Hidden Valley");
    write(q("courses.csv"), q("COURSENAME,TEES,RATING\n\"") + hidden + q("\",Red,70\n"));
    CliResult r = run(args({"import-courses", "courses.csv"}));
    EXPECT_EQ(r.err,
              q("scorewell-cli: courses.csv: line 2: COURSENAME has no name in its first 40 characters\n"));

    // Such a course stored by something else does not take rounds either.
    {
        LastError error;
        CourseFile courses(error, path(q("CourseFl")));
        ASSERT_TRUE(courses.open());
        courses.buffer.clear();
        courses.buffer.COURSENAME = hidden;
        courses.buffer.TEES = q("Red");
        courses.buffer.NUMBER = 9;
        ASSERT_TRUE(courses.add());
    }
    const FileState player = state(q("p.glf"));
    write(q("bad.csv"), q("COURSE,TEES,STROKES1\nPine Valley,Blue,4\n,Red,4\n"));
    r = run(args({"import-rounds", "p.glf", "bad.csv"}));
    EXPECT_EQ(r.err,
              q("scorewell-cli: bad.csv: line 3: course number 9 (tee \"Red\") has no name in its first 40 "
                "characters, so the next load would drop its rounds\n"));
    EXPECT_EQ(state(q("p.glf")), player);
}

// A name with a character outside the basic plane at the cut still takes
// its rounds, and they are listed and counted under it.
TEST_F(HostileFiles, ACourseWithAWideCharacterAtTheCutTakesRounds) {
    const QString name = QString(29, QLatin1Char('A')) + QString::fromUtf8("\xF0\x9F\x8F\x8C") + q(" Links");
    write(q("wide.csv"), q("COURSENAME,TEES,RATING,HAND1\n") + name + q(",Gold,72,4\n"));
    ok(args({"import-courses", "wide.csv"}));
    write(q("r.csv"), roundsCsv({name + q(",Gold,2024-05-03,0,") + holes(QList<int>(18, 4)) + q(",") +
                                 holes(QList<int>(18, 2))}));
    ok(args({"import-rounds", "p.glf", "r.csv"}));
    const QString tab = name.left(31); // thirty characters, the last of them two UTF-16 units
    const QString listed = ok({q("rounds"), q("--format"), q("csv"), q("--tab"), tab, q("p.glf")});
    EXPECT_TRUE(listed.contains(tab + q(",72,2024-05-03"))) << listed.toStdString();
    EXPECT_TRUE(ok({q("stats"), q("--tab"), tab, q("p.glf")}).contains(q("TOT18ROUNDS=1")));
}

} // namespace
} // namespace scorewell::test

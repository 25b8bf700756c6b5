/*
 * Runs the command line program on real files to check that a command which writes keeps a copy of
 * the file as it stood, that `backups` lists those copies newest first, and that `restore` puts
 * one back. The fixture imports the courses, adds rounds through the program, and turns the
 * printed table into rows. Round counts are read with the data library instead, so they do not
 * rest on the output under test. Backups build up from command to command within a test, so the
 * expected row counts depend on the order of the imports.
 */
#include "clifixture.h"

#include "data/recordfile.h"

#include <QDir>
#include <QFile>

namespace scorewell::test {
namespace {

class BackupsTest : public CliTest {
protected:
    void SetUp() override { importTwoCourses(); }

    // Adds `count` rounds of Pine Valley to p.glf, each played on a day of its own.
    void importRounds(int count) {
        // The day counter goes on from call to call: two rounds and then three get 01 to 05, so
        // one test can add at most 31. Within a call the strokes alternate between 4 and 5 a hole,
        // 72 and 90 in total.
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << q("Pine Valley,Blue,2024-05-%1,0,").arg(++m_day, 2, 10, QLatin1Char('0')) +
                         holes(QList<int>(18, 4 + i % 2)) + q(",") + holes(QList<int>(18, 2));
        write(q("rounds.csv"), roundsCsv(lines));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }

    long long roundsIn(const QString& name) const {
        LastError error;
        ScorewellFile file(error, path(name));
        EXPECT_TRUE(file.open()) << error.text().toStdString();
        // One record is the file's header, not a round: six records mean five rounds.
        return file.records() - 1;
    }

    // The data rows of `backups`: date, rounds, best and path each.
    QList<QStringList> backups(const QStringList& arguments) const {
        QList<QStringList> rows;
        const QStringList lines = ok(arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_TRUE(!lines.isEmpty() && lines[0].startsWith(q("DATE "))) << lines.join(q("\n")).toStdString();
        for (const QString& line : lines.mid(1)) {
            // The date itself holds a space and so fills two cells, which are joined again. This
            // relies on a path without spaces and on at least five cells a line.
            QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            rows << QStringList{cells[0] + QLatin1Char(' ') + cells[1], cells[2], cells[3], cells[4]};
        }
        return rows;
    }

    QString backupRoot() const { return path(q(".config/Scorewell/backups")); }

private:
    int m_day = 0;
};

TEST_F(BackupsTest, EachWriteCommandKeepsTheFileAsItWasAndRestoreBringsItBack) {
    importRounds(2); // the new file's first write keeps it with its header alone
    importRounds(3);
    ASSERT_EQ(roundsIn(q("p.glf")), 5);

    QList<QStringList> rows = backups(args({"backups", "p.glf"}));
    ASSERT_EQ(rows.size(), 2);
    // The newest backup dates from just before the second import, when the file held the first two
    // rounds; the older one holds none and so has no best score.
    EXPECT_EQ(rows[0][1], q("2"));
    EXPECT_EQ(rows[0][2], q("72")); // four a hole, the lower of the two
    EXPECT_EQ(rows[1][1], q("0"));
    EXPECT_EQ(rows[1][2], q("-"));
    EXPECT_TRUE(rows[0][3].startsWith(backupRoot() + q("/p.glf-"))) << rows[0][3].toStdString();

    const QString out = ok(args({"restore", rows[0][3].toUtf8().constData(), "p.glf"}));
    EXPECT_TRUE(out.startsWith(q("Restored p.glf from "))) << out.toStdString();
    EXPECT_EQ(roundsIn(q("p.glf")), 2);
    EXPECT_FALSE(QFileInfo::exists(path(q("p.glf.new"))));

    // The file as it was before the restore is the newest backup now.
    rows = backups(args({"backups", "p.glf"}));
    // Two backups from the imports and one that the restore made before it replaced the file.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][1], q("5"));

    // The course file got its backups too, one per command that wrote it.
    EXPECT_EQ(QDir(backupRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(q("CourseFl-")).size(),
              1);
}

TEST_F(BackupsTest, WithoutAPlayerFileTheOneOpenedLastIsListed) {
    importRounds(1);
    importRounds(1);
    const QList<QStringList> named = backups(args({"backups", "p.glf"}));
    ASSERT_EQ(named.size(), 2);
    // The fixture sets XDG_CONFIG_HOME to .config, so this is where the program looks for the file
    // opened last.
    write(q(".config/Scorewell.INI"), q("[CurrentFile]\nScorewellFile=") + path(q("p.glf")) + q("\n"));
    EXPECT_EQ(backups(args({"backups"})), named);

    write(q(".config/Scorewell.INI"), q("[CurrentFile]\n"));
    const CliResult none = run(args({"backups"}));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(q("names no player file"))) << none.err.toStdString();
}

TEST_F(BackupsTest, AFailedBackupIsReportedAndTheWriteGoesOn) {
    importRounds(1);
    QDir(backupRoot()).removeRecursively();
    // A plain file in the folder's place makes the backup fail even for root, whom permission bits
    // would not stop.
    write(q(".config/Scorewell/backups"), q("a file where the folder should be"));

    write(q("rounds.csv"), roundsCsv({q("Pine Valley,Blue,2024-06-01,0,") + holes(QList<int>(18, 4)) +
                                      q(",") + holes(QList<int>(18, 2))}));
    const CliResult r = run(args({"import-rounds", "p.glf", "rounds.csv"}));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(q("no backup of ")) && r.err.contains(q("p.glf"))) << r.err.toStdString();
    EXPECT_EQ(roundsIn(q("p.glf")), 2);
}

TEST_F(BackupsTest, RestoreRefusesWhatIsNoBackupOfAPlayerFile) {
    importRounds(1);
    writePicture(q("photo.png"));
    // The state includes the modification time, so a rewrite with the same bytes would show as
    // well.
    const FileState before = state(q("p.glf"));
    struct Case {
        QStringList arguments;
        const char* says;
    };
    const Case cases[] = {
        {args({"restore", "missing.backup", "p.glf"}), "missing.backup: File Not Found"},
        {args({"restore", "CourseFl", "p.glf"}), "CourseFl: not a Scorewell player file"},
        {args({"restore", "photo.png", "p.glf"}), "photo.png: not a Scorewell player file"},
        {args({"restore", "rounds.csv", "p.glf"}), "rounds.csv: "},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_TRUE(r.err.contains(q(c.says))) << r.err.toStdString();
        EXPECT_EQ(state(q("p.glf")), before);
    }
}

} // namespace
} // namespace scorewell::test

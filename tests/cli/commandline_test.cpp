/*
 * Checks what the program answers to its command line and to files it cannot use, by exit code and
 * error text. Code 2 stands for a command line that is wrong in itself, 1 for a sound one whose
 * files fail, and 0 for success, including help. Where the message is known in full, the whole
 * error output is compared, so an extra line fails the test too. The last test holds the file
 * locks in its own process, in place of the desktop program.
 */
#include "clifixture.h"

#include "data/filelock.h"

namespace scorewell::test {
namespace {

TEST_F(CliTest, AWrongCommandLineExitsWith2) {
    // The cases cover an empty command line, an unknown command, missing and surplus files,
    // unknown options, options without a value or with one they do not take, and options given to
    // the wrong command.
    const QStringList cases[] = {
        {},
        args({"frobnicate"}),
        args({"stats"}),
        args({"stats", "a.glf", "b.glf"}),
        args({"courses", "extra"}),
        args({"import-rounds", "p.glf"}),
        args({"stats", "--colour", "p.glf"}),
        args({"stats", "p.glf", "--tab"}),
        args({"stats", "--json=yes", "p.glf"}),
        args({"rounds", "--json", "p.glf"}),
        args({"rounds", "--order", "name", "p.glf"}),
        args({"courses", "--format", "xml"}),
        args({"export-courses", "--tab", "ALL"}),
    };
    for (const QStringList& arguments : cases) {
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        // One line break means the error is a single line, without a usage text after it.
        EXPECT_TRUE(r.err.startsWith(q("scorewell-cli: ")) && r.err.count(QLatin1Char('\n')) == 1)
            << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The fixture creates .config itself, so this shows that none of the refused commands made a
    // course or player file.
    EXPECT_EQ(listing(), QStringList{q(".config")});
}

TEST_F(CliTest, AMistypedCommandIsAnsweredWithTheNearestCommand) {
    // "stuts2" turns into "stats" with two edits, u to a and the 2 dropped, and still gets a
    // suggestion. "st" would need three added letters and gets none. "Holes" shows that capitals
    // count as a difference.
    const struct {
        const char* typed;
        const char* says;
    } cases[] = {
        {"stat", "unknown command \"stat\"; did you mean \"stats\"?"},
        {"export-round", "unknown command \"export-round\"; did you mean \"export-rounds\"?"},
        {"rpeort", "unknown command \"rpeort\"; did you mean \"report\"?"},
        {"Holes", "unknown command \"Holes\"; did you mean \"holes\"?"},
        {"stuts2", "unknown command \"stuts2\"; did you mean \"stats\"?"},
        // Three edits away is another word, not a slip.
        {"st", "unknown command \"st\""},
        {"frobnicate", "unknown command \"frobnicate\""},
    };
    for (const auto& c : cases) {
        const CliResult r = run({q(c.typed), q("p.glf")});
        EXPECT_EQ(r.exitCode, 2) << c.typed;
        // Comparing the whole text also proves that no suggestion is printed where none is
        // expected.
        EXPECT_EQ(r.err,
                  q("scorewell-cli: ") + q(c.says) + q(" (scorewell-cli --help lists the commands)\n"));
    }
}

TEST_F(CliTest, HelpDescribesEveryCommand) {
    // Help wins over the rest of the line: "stats" without its file and the unknown "bogus" would
    // otherwise end with 2.
    for (const QStringList& arguments :
         {args({"--help"}), args({"stats", "--help"}), args({"-h", "bogus"})}) {
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 0);
        for (const char* command :
             {"stats", "rounds", "courses", "import-courses", "import-rounds", "export-rounds",
              "export-courses", "--course-file", "--tab", "--json", "--order", "--format"})
            EXPECT_TRUE(r.out.contains(q(command))) << command;
    }
}

TEST_F(CliTest, AFileThatCannotBeUsedIsNamedWithTheReason) {
    // The import comes first because it needs a sound courses.csv, which is overwritten below. It
    // also leaves a real course file and a real player file, each of which serves as the wrong
    // kind for the other's commands.
    importCoursesAndARound();
    write(q("notes.glf"), q("not a database\n"));
    writePicture(q("photo.png"));
    write(q("rounds.csv"), q("COURSE,TEES\n"));
    write(q("courses.csv"), q("COURSENAME,TEES\nNew Links,Red\n"));
    struct Case {
        QStringList arguments;
        const char* err;
    };
    // Where a command names several files, the message must name the one at fault: the picture and
    // not out.pdf, notes.glf and not rounds.csv.
    const Case cases[] = {
        {args({"stats", "missing.glf"}), "scorewell-cli: missing.glf: File Not Found\n"},
        {args({"rounds", "notes.glf"}), "scorewell-cli: notes.glf: not a Scorewell player file\n"},
        {args({"stats", "photo.png"}), "scorewell-cli: photo.png: not a Scorewell player file\n"},
        {args({"report", "by-date", "--pdf", "out.pdf", "photo.png"}),
         "scorewell-cli: photo.png: not a Scorewell player file\n"},
        {args({"rounds", "CourseFl"}), "scorewell-cli: CourseFl: not a Scorewell player file\n"},
        {args({"courses", "--course-file", "notes.glf"}),
         "scorewell-cli: notes.glf: not a Scorewell course file\n"},
        {args({"courses", "--course-file", "p.glf"}), "scorewell-cli: p.glf: not a Scorewell course file\n"},
        {args({"import-rounds", "notes.glf", "rounds.csv"}),
         "scorewell-cli: notes.glf: not a Scorewell player file\n"},
        {args({"import-rounds", "CourseFl", "rounds.csv"}),
         "scorewell-cli: CourseFl: not a Scorewell player file\n"},
        {args({"import-courses", "--course-file", "photo.png", "courses.csv"}),
         "scorewell-cli: photo.png: not a Scorewell course file\n"},
        {args({"import-courses", "nothing.csv"}), "scorewell-cli: nothing.csv: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.err;
        EXPECT_EQ(r.err, q(c.err));
    }
}

TEST_F(CliTest, ReadingWorksWhileTheDesktopProgramHoldsTheFilesButWritingWaits) {
    importTwoCourses();
    write(q("rounds.csv"), roundsCsv({q("Oak Hills,White,2024-05-02,0,") + holes(QList<int>(18, 5)) + q(",") +
                                      holes(QList<int>(18, 2))}));
    ok(args({"import-rounds", "p.glf", "rounds.csv"}));

    // The locks are taken after the import, which writes p.glf and would be refused otherwise.
    // Both files are locked, as a round's report draws on the course file too.
    FileLock player;
    FileLock courses;
    ASSERT_EQ(player.acquire(path(q("p.glf"))), FileLock::Result::Acquired);
    ASSERT_EQ(courses.acquire(path(q("CourseFl"))), FileLock::Result::Acquired);
    EXPECT_TRUE(ok(args({"stats", "p.glf"})).startsWith(q("TOT18ROUNDS=1\n")));

    const FileState before = state(q("p.glf"));
    // The import does not queue until the lock is free. It ends at once with 1, and the comparison
    // below shows that the player file kept its bytes and its modification time.
    const CliResult r = run(args({"import-rounds", "p.glf", "rounds.csv"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, q("scorewell-cli: p.glf: File Is Already Locked\n"));
    EXPECT_EQ(state(q("p.glf")), before);
}

} // namespace
} // namespace scorewell::test

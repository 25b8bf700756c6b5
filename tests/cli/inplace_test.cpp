#include "clifixture.h"

#include "data/earlierversion.h"
#include "data/recordfile.h"
#include "data/storefixture.h"

#include <QDir>
#include <QFile>

namespace scorewell::test {
namespace {

// The reading commands read the files where they stand, and take a copy
// only of a file that cannot be read so; either way the output is the same.
class InPlaceTest : public CliTest {
protected:
    void SetUp() override { importCoursesAndTwoRounds(); }
    static constexpr const char* Stats = "TOT18ROUNDS=2\nAVESTROKES=81.00\n";
};

// A file a reader would have to write before reading it in place (bring
// it up to this version, give it its header) is read through a copy and
// left as it was.
TEST_F(InPlaceTest, AFileThatWouldNeedWritingIsReadThroughACopyAndLeftAlone) {
    QFile::copy(path(q("p.glf")), path(q("sound.glf")));
    const struct {
        const char* name;
        const char* change; // beyond making the file the earlier version
        int version;
    } cases[] = {
        {"an older version", "", 2},
        {"no header",
         "DELETE FROM SCOREWELL WHERE RECORDPOSITION = (SELECT min(RECORDPOSITION) FROM SCOREWELL)",
         RecordFileSchemaVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(q("p.glf")));
        QFile::copy(path(q("sound.glf")), path(q("p.glf")));
        if (c.version < RecordFileSchemaVersion) {
            ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(path(q("p.glf")), c.version), 0);
        }
        if (*c.change) RawDatabase(path(q("p.glf"))).exec(q(c.change));
        const FileState before = state(q("p.glf"));
        const QStringList files = listing();
        EXPECT_TRUE(ok(args({"stats", "p.glf"})).startsWith(q(Stats)));
        EXPECT_TRUE(ok(args({"rounds", "p.glf"})).contains(q("Oak Hills")));
        EXPECT_EQ(state(q("p.glf")), before);
        EXPECT_EQ(listing(), files);
    }
}

// A program that has the file open for writing keeps the reader from its
// lock; the reader then reads a copy, as it always could.
TEST_F(InPlaceTest, AFileAWriterHoldsIsReadThroughACopy) {
    LastError error;
    ScorewellFile writer(error, path(q("p.glf")));
    ASSERT_TRUE(writer.open());
    EXPECT_TRUE(ok(args({"stats", "p.glf"})).startsWith(q(Stats)));
    writer.close();
}

// While a reader has the file, a writer gets "File Is Already Locked"
// rather than changing the file under it; other readers share it.
TEST_F(InPlaceTest, AReaderInPlaceKeepsWritersOutAndLetsReadersIn) {
    LastError error;
    ScorewellFile reader(error, path(q("p.glf")));
    reader.useReadOnly();
    ASSERT_TRUE(reader.open()) << error.text().toStdString();
    ASSERT_TRUE(reader.beginTransaction());
    EXPECT_FALSE(reader.add()) << "a reader never writes";
    reader.rollback();

    const CliResult writer = run(args({"import-rounds", "p.glf", "rounds.csv"}));
    EXPECT_EQ(writer.exitCode, 1);
    EXPECT_TRUE(writer.err.contains(q("File Is Already Locked"))) << writer.err.toStdString();
    EXPECT_TRUE(ok(args({"stats", "p.glf"})).startsWith(q(Stats)));
    reader.close();

    ok(args({"import-rounds", "p.glf", "rounds.csv"})); // the lock went with the reader
}

// A reader in place reads the course file it was given, as through a copy:
// a "CourseFl" beside the player file (here no course file at all) neither
// takes its place nor goes unchecked.
TEST_F(InPlaceTest, AReaderReadsTheCourseFileItWasGivenWhateverLiesBesideThePlayerFile) {
    QDir(m_dir.path()).mkpath(q("club"));
    ASSERT_TRUE(QFile::copy(path(q("p.glf")), path(q("club/p.glf"))));
    writePicture(q("club/CourseFl"));
    EXPECT_EQ(ok(args({"stats", "club/p.glf"})), ok(args({"stats", "p.glf"})));
    EXPECT_EQ(ok(args({"rounds", "club/p.glf"})), ok(args({"rounds", "p.glf"})));
}

// Rounds saved with another course file find their courses by name and
// tee; the desktop program's notice of it is no failure of a reader in
// place, as it is none of a reader through a copy.
TEST_F(InPlaceTest, RoundsOfAnotherCourseFileAreReadInPlaceAsThroughACopy) {
    {
        LastError error;
        ScorewellFile file(error, path(q("p.glf")));
        ASSERT_TRUE(file.open());
        file.setPhysicalOrder();
        ASSERT_TRUE(file.next()); // the header
        file.buffer.COURSEFILEIDENTITY = q("another course file");
        ASSERT_TRUE(file.put()) << error.text().toStdString();
        file.close();
    }
    const QString inPlace = ok(args({"stats", "p.glf"}));
    EXPECT_TRUE(inPlace.startsWith(q(Stats))) << inPlace.toStdString();
    EXPECT_TRUE(ok(args({"rounds", "p.glf"})).contains(q("Oak Hills")));

    LastError error;
    ScorewellFile writer(error, path(q("p.glf")));
    ASSERT_TRUE(writer.open()); // the reader then takes a copy
    EXPECT_EQ(ok(args({"stats", "p.glf"})), inPlace);
    writer.close();
}

} // namespace
} // namespace scorewell::test

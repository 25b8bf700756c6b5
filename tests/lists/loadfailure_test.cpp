/*
 * Damages or locks the data files and checks what the user is told and what stays listed.
 * writeManyRounds builds a sound file, the test harms it from outside the program through raw
 * database access, and load or a delete then runs into the trouble. The scripted message service
 * records each box and supplies the answers, and boxes() turns the record into plain text to
 * compare.
 */
#include "listsfixture.h"

#include "data/storefixture.h"

namespace scorewell::test {
namespace {

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("Blue"), 1};

class LoadFailureTest : public ListsTest {
protected:
    // A player file of `count` rounds on Pines, `dead` superseded versions
    // between them, written in one transaction.
    void writeManyRounds(int count, int dead = 0) {
        writeCourses({Pines});
        // Leaves a file holding just its header; the rounds are then added in a single
        // transaction.
        writeRounds({});
        ScorewellFile& file = files.SCOREWELL;
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        for (int n = 0; n < count + dead; ++n) {
            // Strokes cycle through 4, 5 and 6, giving scores of 72, 90 and 108, and each round
            // has its own date.
            file.buffer = makeRound(Pines, 4 + n % 3, 70000 + n);
            // The deleted versions come first in the file: with 50 and 20, records 0 to 19 are
            // dead and 20 to 69 are live.
            file.buffer.DELETED = n < dead ? 1 : 0;
            ASSERT_TRUE(file.add());
        }
        ASSERT_TRUE(file.commit());
        file.close();
    }

    QStringList boxes() const {
        QStringList seen;
        for (const MessageRequest& r : messages.shown())
            seen << r.title + QStringLiteral(": ") + r.text.trimmed();
        return seen;
    }
};

// A load that cannot read to the end of the records says so, and which
// part it lists; a short list never passes for the whole file.
TEST_F(LoadFailureTest, ALoadThatMeetsDamageSaysSo) {
    // Each box is matched by its beginning, so text that depends on the page layout, such as how
    // many records came before a smashed page, can be left out.
    const struct {
        const char* name;
        std::function<void(const QString& player, const QString& courses)> damage;
        const char* box;
    } cases[] = {
        {"a page of rounds unreadable",
         [](const QString& player, const QString&) {
             smashTableLeaf(player, QStringLiteral("SCOREWELL"), 3);
         },
         "Can't Read Scorewell: database disk image is malformed; only the first "},
        {"a value beyond its field",
         [](const QString& player, const QString&) {
             // The header is record 1 and the rounds start at record 2, so stopping at record 30
             // leaves records 2 to 29, which are the 28 in the message.
             RawDatabase(player).exec(
                 QStringLiteral("UPDATE SCOREWELL SET SCORE = 300 WHERE RECORDPOSITION = 30"));
         },
         "Can't Read Scorewell: Record 30 is damaged: SCORE holds 300, which does not fit its field; only "
         "the "
         "first 28 records could be read"},
        {"a course beyond its field",
         [](const QString&, const QString& courses) {
             // 256 is one more than an eight-bit par can hold. Record 2 is Pines, the first course
             // after the header.
             RawDatabase(courses).exec(
                 QStringLiteral("UPDATE COURSE SET HAND3 = 256 WHERE RECORDPOSITION = 2"));
         },
         "Can't Read Courses: Record 2 is damaged: HAND3 holds 256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clearRecord();
        writeManyRounds(200);
        c.damage(files.SCOREWELLFILE, files.COURSE.physicalName());
        load();
        // The whole start-up, including the purge, must report the damage once, not again at each
        // later step.
        ASSERT_EQ(boxes().size(), 1) << boxes().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxes().front().startsWith(QString::fromUtf8(c.box))) << boxes().front().toStdString();
        files.SCOREWELL.close();
        files.COURSE.close();
    }
}

// Damaged keys met by a load are offered for rebuilding; the rebuilt file
// lists every round.
TEST_F(LoadFailureTest, DamagedKeysAreOfferedForRebuilding) {
    for (const int answer : {ButtonNo, ButtonYes}) {
        SCOPED_TRACE(answer == ButtonYes ? "rebuilt" : "declined");
        messages.clearRecord();
        writeManyRounds(50, 20);
        smashIndexPage(files.SCOREWELLFILE, QStringLiteral("SCOREKEYKEY"));
        // The answer has to be in place before load, because the box is shown and answered while
        // load is running.
        messages.answer(answer);
        load();
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().front().title, QStringLiteral("Invalid Key"));
        EXPECT_EQ(messages.shown().size(), 1);
        // Declining is checked for the box alone. After a rebuild the 20 dead versions must be
        // gone as well, taking the file from 70 rounds to 50.
        if (answer == ButtonYes) {
            EXPECT_EQ(s.lists.ALLQUEUE.size(), 50u);
            EXPECT_EQ(liveRounds().size(), 50u);
            EXPECT_EQ(storedRounds().size(), 50u) << "the dead versions are purged once the keys are sound";
        }
        files.SCOREWELL.close();
    }
}

TEST_F(LoadFailureTest, ADeleteThatCannotBeWrittenIsShownAndTheRoundStaysListed) {
    writeManyRounds(3);
    load();
    ASSERT_EQ(s.lists.ALLQUEUE.size(), 3u);
    RawDatabase reader(files.SCOREWELLFILE);
    // BEGIN keeps the read lock after the count has finished, so the program's delete cannot be
    // written while this connection stays in its transaction.
    ASSERT_EQ(reader.exec(QStringLiteral("BEGIN; SELECT count(*) FROM SCOREWELL;")), SQLITE_OK);
    sqlite3_stmt* holding = nullptr;
    sqlite3_prepare_v2(reader.get(), "SELECT RECORDPOSITION FROM SCOREWELL", -1, &holding, nullptr);
    ASSERT_EQ(sqlite3_step(holding), SQLITE_ROW); // another program in the middle of a read

    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Can't Delete Round: File Is Already Locked")});
    // The list and the statistics may change only once the file has accepted the delete, so both
    // still show three rounds.
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 3u);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 3);
    // The statement is finalized before the COMMIT, so no unfinished read holds the lock when the
    // delete is tried again.
    sqlite3_finalize(holding);
    reader.exec(QStringLiteral("COMMIT"));

    messages.clearRecord();
    // The refused delete must leave the round current, so the same command works again without a
    // new selection.
    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 2u);
}

} // namespace
} // namespace scorewell::test

/*
 * Copies a closed player file with copyTo and compares source and target as pairs of position and
 * record, so a copy that renumbered its records would fail. The fixture reads the expected pairs
 * once and closes the file again, because copyTo refuses an open one.
 */
#include "storefixture.h"

#include <QDir>

namespace scorewell::test {
namespace {

class StoreCopy : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Player.GLF"));
    ScorewellFile file{error, path};
    std::vector<std::pair<RecordPosition, ScorewellRecord>> original;

    void SetUp() override {
        makePlayerFile(path, 4);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.get(3));
        ASSERT_TRUE(file.remove()); // a gap in the positions travels with the copy
        original = readAll(file);
        file.close();
    }

    std::vector<std::pair<RecordPosition, ScorewellRecord>> contentsOf(const QString& name) {
        ScorewellFile other(error, name);
        // GoogleTest allows its ASSERT macros only in functions returning void, so a failed open
        // is noted here and the read goes on.
        EXPECT_TRUE(other.open()) << name.toStdString() << ": " << error.text().toStdString();
        return readAll(other);
    }
};

TEST_F(StoreCopy, CopyHoldsTheSameRecordsAtTheSamePositions) {
    const QString target = dir.filePath(QStringLiteral("Copy.GLF"));
    ASSERT_TRUE(file.copyTo(target)) << error.text().toStdString();
    EXPECT_EQ(contentsOf(target), original);
    EXPECT_EQ(contentsOf(path), original);

    ScorewellFile copy(error, target);
    ASSERT_TRUE(copy.open());
    copy.buffer = sampleRound(30);
    ASSERT_TRUE(copy.add());
    // The header and four rounds took positions 1 to 5, and 3 was removed. The next position is 6:
    // the gap is not filled, and the 4 remaining records are not simply counted on to 5.
    EXPECT_EQ(copy.position(), 6) << "the copy goes on counting positions";
}

TEST_F(StoreCopy, CopyReplacesAnExistingTarget) {
    const QString target = dir.filePath(QStringLiteral("Old.GLF"));
    // The target starts with more rounds than the source, so any left over would show in the
    // comparison.
    makePlayerFile(target, 9);
    ASSERT_TRUE(file.copyTo(target));
    EXPECT_EQ(contentsOf(target), original);
}

TEST_F(StoreCopy, CopyOntoItselfIsANoOp) {
    const QString spellings[] = {path, QStringLiteral("Player.GLF"), QStringLiteral("./Player.GLF"),
                                 dir.filePath(QStringLiteral("sub/../Player.GLF"))};
    // The last spelling goes through sub, which must exist for the path to resolve.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const qint64 size = QFileInfo(path).size();
    for (const QString& name : spellings) {
        // Copying onto itself counts as success here, whereas savePlayerFileAs answers false for
        // it. The size check would catch a source emptied by being opened as its own target.
        EXPECT_TRUE(file.copyTo(name)) << name.toStdString();
        EXPECT_EQ(error.number(), NoError);
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
    EXPECT_EQ(contentsOf(path), original);
}

TEST_F(StoreCopy, CopyErrors) {
    const QString target = dir.filePath(QStringLiteral("Copy.GLF"));

    ASSERT_TRUE(file.open());
    EXPECT_FALSE(file.copyTo(target));
    EXPECT_EQ(error.number(), FileAlreadyOpen) << "only a closed file is copied";
    file.close();

    LastError otherError;
    ScorewellFile holder(otherError, target);
    // The target is written before holder opens it. Holder reports to its own error object, so the
    // code checked below comes from the copy.
    makePlayerFile(target, 1);
    ASSERT_TRUE(holder.open());
    EXPECT_FALSE(file.copyTo(target));
    EXPECT_EQ(error.number(), FileLocked) << "a file another holder has open is not overwritten";
    holder.close();
    EXPECT_EQ(contentsOf(target).size(), 2u);

    ScorewellFile missing(error, dir.filePath(QStringLiteral("missing.GLF")));
    EXPECT_FALSE(missing.copyTo(target));
    EXPECT_EQ(error.number(), FileNotFound);

    // A target folder that does not exist gives FileSystemError, while an absent source gave
    // FileNotFound, so the two can be told apart.
    EXPECT_FALSE(file.copyTo(dir.filePath(QStringLiteral("no/such/folder/Copy.GLF"))));
    EXPECT_EQ(error.number(), FileSystemError);
    EXPECT_EQ(contentsOf(path), original);
}

} // namespace
} // namespace scorewell::test

#include "mainwindow_fixture.h"

#include "data/hostilefiles.h"

#include <QDialog>

namespace scorewell::mainwindowtest {
namespace {

using scorewell::test::fileBytes;
using scorewell::test::flipChildPointer;

// A flipped bit in the player file's tree makes a plain read pass over a
// leaf of rounds without an error; over the first leaf, the header seems
// missing. The structure check finds either: the window says the file is
// damaged and offers the backup, and nothing is purged or rewritten though
// the file holds dead rounds and rounds whose course name is out of date.
TEST_F(MainWindowTest, AFileWithADamagedTreeIsReportedAndLeftAsItIs) {
    const struct {
        const char* what;
        int cell;
        bool opens;
    } cases[] = {{"the header's leaf passed over", 0, false}, {"a leaf of rounds passed over", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        boxesBeforeSplash.clear();
        writeCourses({Augusta});
        std::vector<ScorewellRecord> rounds;
        for (int n = 0; n < 60; ++n) {
            ScorewellRecord round = makeRound(Augusta, 4 + n % 3, 70000 + n);
            round.DELETED = n % 7 == 0 ? 1 : 0;
            if (n % 5 == 0) round.COURSE = QStringLiteral("Old name");
            rounds.push_back(round);
        }
        writePlayerFile(rounds);
        const QString path = dir.filePath(QStringLiteral("Rounds.GLF"));
        flipChildPointer(path, QStringLiteral("SCOREWELL"), c.cell);
        const QByteArray before = fileBytes(path);

        QString offered;
        start(QSize(640, 400), [&offered](QWidget& next) {
            offered = next.windowTitle();
            static_cast<QDialog&>(next).reject();
        });
        settle();

        ASSERT_EQ(boxesBeforeSplash.size(), 1);
        const QString told = boxesBeforeSplash[0];
        EXPECT_TRUE(
            told.contains(QStringLiteral("the file is damaged and nothing in it was changed; a backup can be "
                                         "restored from File > \"Restore from Backup...\"")))
            << told.toStdString();
        EXPECT_EQ(program->files().SCOREWELL.isOpen(), c.opens);
        EXPECT_EQ(offered, c.opens ? QString() : QStringLiteral("Create a New Scorewell File"));
        window().closeDown();
        program.reset();
        EXPECT_EQ(fileBytes(path), before);
    }
}

} // namespace
} // namespace scorewell::mainwindowtest

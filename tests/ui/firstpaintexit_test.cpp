#include "mainwindow_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <ctime>

namespace scorewell::mainwindowtest {
namespace {

// The benchmark of the start-up runs the desktop program this way.
class FirstPaintTest : public MainWindowTest {
protected:
    QProcess program;

    void runUntilFirstPaint(const QProcessEnvironment& extra = {}) {
        writeCourses({Augusta, Meadow});
        writePlayerFile({makeRound(Augusta, 5), makeRound(Meadow, 4)});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SCOREWELL_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        // Keeps the settings of the user running the tests out of the result.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Goes in last, so a test can replace the values above as well as add to them.
        environment.insert(extra);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(SCOREWELL_DESKTOP_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end after its first paint";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
};

TEST_F(FirstPaintTest, AskedToTheProgramEndsAfterItsFirstPaintAndSaysWhen) {
    // CLOCK_MONOTONIC is one clock for the whole system, so a time taken here can be compared with
    // one printed by another process.
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    runUntilFirstPaint();

    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("^first-paint (\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(program.readAllStandardOutput()));
    ASSERT_TRUE(said.hasMatch());
    // Seconds are turned into nanoseconds: 12 s and 5 ns give 12000000005.
    EXPECT_GT(said.captured(1).toLongLong(),
              static_cast<long long>(before.tv_sec) * 1000000000LL + before.tv_nsec);
}

// A picture read without its format named makes Qt load every image
// plugin installed to ask each; the window's own pictures name theirs, so
// up to the first paint only the icon plugin is loaded.
TEST_F(FirstPaintTest, TheWindowShowsWithoutLoadingEveryImagePlugin) {
    QProcessEnvironment loaderReport;
    // Makes the glibc loader write to standard error about each library it loads and initialises.
    loaderReport.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    runUntilFirstPaint(loaderReport);

    const QString report = QString::fromLocal8Bit(program.readAllStandardError());
    // With no report the plugin list would be empty and the test would pass without showing
    // anything.
    ASSERT_TRUE(report.contains(QStringLiteral("calling init:"))) << "the loader reported nothing";
    QStringList plugins;
    const QRegularExpression loaded(QStringLiteral("calling init: \\S*/imageformats/(\\S+)\\.so"));
    for (auto it = loaded.globalMatch(report); it.hasNext();)
        plugins << it.next().captured(1);
    plugins.removeDuplicates();
    plugins.removeAll(QStringLiteral("libqico"));
    EXPECT_TRUE(plugins.isEmpty()) << plugins.join(u' ').toStdString();
}

// Started in a folder that holds no course file, the program keeps its
// files in the data folder, as its menu entry does, and leaves the folder
// it was started in as it was; a folder with a course file is worked in.
TEST_F(MainWindowTest, TheProgramWorksInTheDataFolderUnlessStartedWhereItsFilesAre) {
    const QString dataHome = dir.filePath(QStringLiteral("data"));
    const QString started = dir.filePath(QStringLiteral("somewhere"));
    ASSERT_TRUE(QDir().mkpath(started));
    const auto run = [&](const QStringList& arguments) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SCOREWELL_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(started);
        program.start(QStringLiteral(SCOREWELL_DESKTOP_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    };
    const QString dataFolder = dataHome + QStringLiteral("/Scorewell");

    run({});
    EXPECT_EQ(QDir(started).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(QFileInfo::exists(dataFolder + QStringLiteral("/CourseFl")));

    ASSERT_TRUE(QFile::remove(dataFolder + QStringLiteral("/CourseFl")));
    ASSERT_TRUE(QDir::setCurrent(started));
    writeCourses({Augusta});
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    run({});
    EXPECT_FALSE(QFileInfo::exists(dataFolder + QStringLiteral("/CourseFl")));

    run({QStringLiteral("--data-folder")});
    EXPECT_TRUE(QFileInfo::exists(dataFolder + QStringLiteral("/CourseFl")));
}

} // namespace
} // namespace scorewell::mainwindowtest

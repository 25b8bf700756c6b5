#include "mainwindow_fixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <ctime>

namespace scorewell::mainwindowtest {
namespace {

// The benchmark of the start-up runs the desktop program this way.
TEST_F(MainWindowTest, AskedToTheProgramEndsAfterItsFirstPaintAndSaysWhen) {
    const QString desktop = QStringLiteral(SCOREWELL_DESKTOP_PROGRAM);
    writeCourses({Augusta, Meadow});
    writePlayerFile({makeRound(Augusta, 5), makeRound(Meadow, 4)});

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SCOREWELL_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    program.start(desktop, {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end after its first paint";

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("^first-paint (\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(program.readAllStandardOutput()));
    ASSERT_TRUE(said.hasMatch());
    EXPECT_GT(said.captured(1).toLongLong(), static_cast<long long>(before.tv_sec) * 1000000000LL + before.tv_nsec);
}

} // namespace
} // namespace scorewell::mainwindowtest

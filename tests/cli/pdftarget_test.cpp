#include "clifixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace scorewell::test {
namespace {

class PdfTargetTest : public CliTest {
protected:
    void SetUp() override { importCoursesAndARound(); }

    static QStringList report(const QString& target) {
        return {q("report"), q("by-course"), q("--pdf"), target, q("p.glf")};
    }

    static void expectOneLineFailure(const CliResult& r, const QString& start) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith(q("scorewell-cli: ") + start)) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
};

// A pipe would block the command until some reader came, and a device or a
// folder would take a file renamed over it: each is refused before it is
// opened, and is left as it was.
TEST_F(PdfTargetTest, ATargetThatIsNotARegularFileIsRefusedUntouched) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(q("pipe"))).constData(), 0644), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(q("folder")));
    ASSERT_TRUE(QFile::link(q("pipe"), path(q("link-to-pipe"))));
    struct Target {
        const char* name;
        const char* reason;
    };
    std::vector<Target> targets{{"pipe", "not a file but a named pipe"},
                                {"link-to-pipe", "not a file but a named pipe"},
                                {"folder", "not a file but a folder"}};
    // A device of our own (a second /dev/null) where the tests may make one.
    if (::mknod(QFile::encodeName(path(q("device"))).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back({"device", "not a file but a device"});
    const QStringList before = listing();
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        expectOneLineFailure(run(report(q(t.name))), q(t.name) + q(": ") + q(t.reason));
        EXPECT_EQ(listing(), before);
    }
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path(q("pipe"))).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (targets.back().name == std::string("device")) {
        ASSERT_EQ(::lstat(QFile::encodeName(path(q("device"))).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// A write that fails anywhere in the file, up to its last bytes, fails the
// command with the system's reason, and neither a cut-short PDF nor its
// temporary file is left; a PDF that was there before stays as it was.
TEST_F(PdfTargetTest, AWriteErrorAnywhereFailsTheCommandAndLeavesNoPartialFile) {
    ok(report(q("whole.pdf")));
    const qint64 size = QFileInfo(path(q("whole.pdf"))).size();
    ASSERT_GT(size, 2048);
    write(q("old.pdf"), q("the report of last week"));
    const QStringList before = listing();
    for (int kib = 1; kib * 1024 < size; ++kib) {
        SCOPED_TRACE(kib);
        expectOneLineFailure(runWithFileSizeLimit(kib, report(q("new.pdf"))), q("new.pdf: File too large"));
        expectOneLineFailure(runWithFileSizeLimit(kib, report(q("old.pdf"))), q("old.pdf: File too large"));
        EXPECT_EQ(listing(), before);
    }
    EXPECT_EQ(state(q("old.pdf")).bytes, QByteArray("the report of last week"));
    const CliResult roomEnough =
        runWithFileSizeLimit(static_cast<int>(size / 1024 + 1), report(q("new.pdf")));
    EXPECT_EQ(roomEnough.exitCode, 0) << roomEnough.err.toStdString();
    EXPECT_EQ(QFileInfo(path(q("new.pdf"))).size(), size);
}

} // namespace
} // namespace scorewell::test

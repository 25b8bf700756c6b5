/*
 * Gives the command line tests a private folder and runs the program in it as a child process. The
 * various run methods differ in the program or the child setup they hand to start(), which sets
 * folder and environment, waits and collects the output. The import helpers build CSV text, write
 * it into the folder and feed it to the program through ok(), so the test data comes about by the
 * same commands that are tested. Since start() also creates .config, a test can write a file there
 * once a command has run.
 */
#include "clifixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace scorewell::test {

namespace {

// The rights are added before the folder is listed, because a locked folder cannot be read. Hidden
// folders are included to reach .config, and links are left out so that the walk stays inside the
// tree.
void letOwnerIn(const QString& folder) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadOwner |
                                      QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QFileInfo& sub :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
        letOwnerIn(sub.filePath());
}

} // namespace

CliTest::~CliTest() {
    // The destructor's body runs before the members are destroyed, so the folders are open again
    // by the time QTemporaryDir deletes them.
    letOwnerIn(m_dir.path());
}

CliResult CliTest::run(const QStringList& arguments) const {
    return start(QStringLiteral(SCOREWELL_CLI_PATH), arguments);
}

bool CliTest::haveStrace() {
    return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty();
}

bool CliTest::runKilled(const QString& syscall, int when, const QStringList& arguments) const {
    if (!haveStrace()) return false;
    // -f follows child processes and threads, and -o keeps the trace out of the command's error
    // output. For pwrite64 and 3 the last option reads inject=pwrite64:signal=KILL:when=3.
    const QStringList traced{QStringLiteral("-f"),
                             QStringLiteral("-o"),
                             QStringLiteral("/dev/null"),
                             QStringLiteral("-e"),
                             QStringLiteral("trace=") + syscall,
                             QStringLiteral("-e"),
                             QStringLiteral("inject=%1:signal=KILL:when=%2").arg(syscall).arg(when),
                             QStringLiteral(SCOREWELL_CLI_PATH)};
    // The result is dropped: a command that makes fewer than `when` such calls runs to its end,
    // and the caller still gets true.
    start(QStringLiteral("strace"), traced + arguments);
    return true;
}

CliResult CliTest::runWithFileSizeLimit(int kib, const QStringList& arguments) const {
    // Both calls run in the child before the program is loaded, so the test process keeps its own
    // limits. The limit is in bytes, 4 KiB being 4096, and like an ignored signal it survives
    // exec.
    return start(QStringLiteral(SCOREWELL_CLI_PATH), arguments, [kib] {
        const rlimit limit{static_cast<rlim_t>(kib) * 1024, static_cast<rlim_t>(kib) * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
}

std::optional<CliResult> CliTest::runUnprivileged(const QStringList& arguments) const {
    if (::geteuid() != 0) return run(arguments);
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) return std::nullopt;
    // start() would create .config too, but as root and after the loop below, so the other user
    // could not write in it.
    QDir(m_dir.path()).mkpath(QStringLiteral(".config"));
    for (const QString& folder : {m_dir.path(), m_tmp.path(), path(QStringLiteral(".config"))})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther);
    // Dropping the supplementary groups matters as well, since one of root's groups could still
    // grant access to a file.
    return start(QStringLiteral("setpriv"),
                 QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), QStringLiteral(SCOREWELL_CLI_PATH)} +
                     arguments);
}

QStringList CliTest::temporaryLeftovers() const {
    QStringList left = QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Qt makes its runtime folder there when XDG_RUNTIME_DIR is not set; it holds no data.
    left.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("runtime-")); });
    return left;
}

CliResult CliTest::start(const QString& program, const QStringList& arguments,
                         const std::function<void()>& inChild) const {
    // Arguments such as "p.glf" are relative and resolve against the working directory set here.
    // The rest of the environment is inherited, so that programs are still found on the PATH.
    QDir(m_dir.path()).mkpath(QStringLiteral(".config"));
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("TMPDIR"), m_tmp.path());
    process.setProcessEnvironment(env);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    CliResult result;
    // False covers a program that could not be started as well as one still running after 60
    // seconds. The second wait reaps the killed child, and the result keeps its exit code of -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "scorewell-cli did not finish: " << arguments.join(QLatin1Char(' ')).toStdString();
        return result;
    }
    // After a crash exitCode() means nothing, so a command ended by a signal reports -1 and cannot
    // pass for a success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString CliTest::ok(const QStringList& arguments) const {
    const CliResult r = run(arguments);
    // A failure is recorded but does not stop the test, so the caller goes on with whatever was
    // printed.
    EXPECT_EQ(r.exitCode, 0) << arguments.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
    return r.out;
}

void CliTest::write(const QString& name, const QString& text) const {
    writeBytes(name, text.toUtf8());
}

void CliTest::writePicture(const QString& name) const {
    writeBytes(name, QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"));
}

void CliTest::writeBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // ASSERT_TRUE leaves this function alone; the calling test continues, with a failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

FileState CliTest::state(const QString& name) const {
    const QFileInfo info(path(name));
    // Two states of a missing file compare equal, so a test can also check that a file was not
    // created.
    if (!info.exists()) return {};
    QFile file(info.filePath());
    file.open(QIODevice::ReadOnly);
    return {true, file.readAll(), info.lastModified()};
}

QStringList CliTest::listing() const {
    QStringList names =
        QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // The second list leaves out hidden names. In a folder where a command has just run without
    // writing a file, the result is ".config" alone.
    for (const QString& name :
         QDir(path(QStringLiteral(".config"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        names << QStringLiteral(".config/") + name;
    names.sort();
    return names;
}

QString holes(const QList<int>& values) {
    QStringList cells;
    for (int v : values)
        cells << QString::number(v);
    return cells.join(QLatin1Char(','));
}

// The RATING column carries the par, and the HAND columns carry the par of each hole. The two must
// agree: Pine Valley's nines add up to 36 each, making 72, and Oak Hills' to 35 each, making 70.
void CliTest::importTwoCourses() const {
    QString pars;
    for (int h = 1; h <= 18; ++h)
        pars += QStringLiteral(",HAND%1").arg(h);
    write(QStringLiteral("courses.csv"),
          QStringLiteral("COURSENAME,TEES,RATING,LENGTH") + pars + QStringLiteral("\n") +
              QStringLiteral("Pine Valley,Blue,72,6500,") +
              holes({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4}) +
              QStringLiteral("\nOak Hills,White,70,6100,") +
              holes({4, 4, 3, 4, 4, 4, 3, 5, 4, 4, 4, 3, 4, 4, 4, 3, 5, 4}) + QStringLiteral("\n"));
    ok({QStringLiteral("import-courses"), QStringLiteral("courses.csv")});
}

void CliTest::importCoursesAndTwoRounds() const {
    importTwoCourses();
    write(QStringLiteral("rounds.csv"),
          roundsCsv({QStringLiteral("Pine Valley,Blue,2024-05-01,10,") + holes(QList<int>(18, 4)) +
                         QStringLiteral(",") + holes(QList<int>(18, 2)),
                     QStringLiteral("Oak Hills,White,2024-05-02,20,") + holes(QList<int>(18, 5)) +
                         QStringLiteral(",") + holes(QList<int>(18, 2))}));
    ok({QStringLiteral("import-rounds"), QStringLiteral("p.glf"), QStringLiteral("rounds.csv")});
}

void CliTest::importCoursesAndARound() const {
    importTwoCourses();
    // A file name of its own leaves rounds.csv free for the test.
    write(QStringLiteral("first.csv"),
          roundsCsv({QStringLiteral("Pine Valley,Blue,2024-05-01,10,") + holes(QList<int>(18, 4)) +
                     QStringLiteral(",") + holes(QList<int>(18, 2))}));
    ok({QStringLiteral("import-rounds"), QStringLiteral("p.glf"), QStringLiteral("first.csv")});
}

// A line needs 40 cells: four for the round, then all 18 strokes, then all 18 putts. Strokes and
// putts are not interleaved by hole.
QString CliTest::roundsCsv(const QStringList& lines) {
    QString header = QStringLiteral("COURSE,TEES,DATE,MONEY");
    for (int h = 1; h <= 18; ++h)
        header += QStringLiteral(",STROKES%1").arg(h);
    for (int h = 1; h <= 18; ++h)
        header += QStringLiteral(",PUTTS%1").arg(h);
    return header + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace scorewell::test

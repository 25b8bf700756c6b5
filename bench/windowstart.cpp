/*
 * Measures how long a desktop program takes to start: it forks the program with its output on a
 * pipe and subtracts a clock reading taken before the fork from the one the program prints at its
 * first paint. prepareDesktopFolder writes the settings into the config folder that
 * timeToFirstPaint hands to the child, so it goes first when a player file is to be opened.
 */
#include "windowstart.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace scorewell::bench {

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

bool prepareDesktopFolder(const QString& folder, const QString& playerFile) {
    const QString config = QDir(folder).filePath(QStringLiteral("config"));
    if (!QDir().mkpath(config))
        return false;
    QSettings ini(QDir(config).filePath(QStringLiteral("Scorewell.INI")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("CurrentFile/ScorewellFile"), playerFile);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

std::optional<double> timeToFirstPaint(const QString& program, const QString& folder) {
    const QByteArray path = QFile::encodeName(program);
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray config = QFile::encodeName(QDir(folder).filePath(QStringLiteral("config")));
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    std::fflush(stdout);
    const long long started = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(out[0]);
        if (dup2(out[1], STDOUT_FILENO) < 0 || chdir(where.constData()) != 0)
            _exit(126);
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO); // Qt's notes about the offscreen platform
        setenv("SCOREWELL_EXIT_AFTER_FIRST_PAINT", "1", 1);
        setenv("XDG_CONFIG_HOME", config.constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string said;
    char chunk[256];
    // The loop ends only when no write end of the pipe is open, which is why the parent closed its
    // own above. Reading to the end before waitpid also keeps a talkative child from blocking on a
    // full pipe.
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::size_t at = said.find("first-paint ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        return std::nullopt;
    // 12 is the length of "first-paint ". CLOCK_MONOTONIC is shared by all processes, so both
    // readings can be subtracted: 5,000,000,000 and 5,180,000,000 ns give 180.0 ms.
    const long long painted = std::atoll(said.c_str() + at + 12);
    return static_cast<double>(painted - started) / 1e6;
}

} // namespace scorewell::bench

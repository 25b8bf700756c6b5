#include "windowstart.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
    if (!QDir().mkpath(config)) return false;
    QSettings ini(QDir(config).filePath(QStringLiteral("Scorewell.INI")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("CurrentFile/ScorewellFile"), playerFile);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

namespace {

// Starts `program` in `folder` with `arguments`, its standard output into
// the pipe `out` (or thrown away), its standard error thrown away (Qt's
// notes about the platform); `platform`, when given, is its Qt platform.
pid_t start(const QString& program, const QStringList& arguments, const QString& folder, const char* platform,
            int out) {
    const QByteArray path = QFile::encodeName(program);
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray config = QFile::encodeName(QDir(folder).filePath(QStringLiteral("config")));
    std::vector<QByteArray> args{path};
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (dup2(out >= 0 ? out : quiet, STDOUT_FILENO) < 0 || chdir(where.constData()) != 0) _exit(126);
        dup2(quiet, STDERR_FILENO);
        setenv("XDG_CONFIG_HOME", config.constData(), 1);
        if (platform) {
            setenv("SCOREWELL_EXIT_AFTER_FIRST_PAINT", "1", 1);
            setenv("QT_QPA_PLATFORM", platform, 1);
        }
        execv(path.constData(), argv.data());
        _exit(127);
    }
    return pid;
}

bool succeeded(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<double> timeToFirstPaint(const QString& program, const QString& folder, const char* platform,
                                       const QStringList& arguments) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const long long started = monotonicNs();
    const pid_t pid = start(program, arguments, folder, platform, out[1]);
    ::close(out[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; pid > 0 && (n = read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    const std::size_t at = said.find("first-paint ");
    if (!succeeded(pid) || at == std::string::npos) return std::nullopt;
    const long long painted = std::atoll(said.c_str() + at + 12);
    return static_cast<double>(painted - started) / 1e6;
}

std::optional<double> timedProcess(const QString& program, const QStringList& arguments,
                                   const QString& folder) {
    const long long started = monotonicNs();
    if (!succeeded(start(program, arguments, folder, nullptr, -1))) return std::nullopt;
    return static_cast<double>(monotonicNs() - started) / 1e6;
}

} // namespace scorewell::bench

#include "windowstart.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <string_view>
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

// The environment of a program started here: this process's, less what a
// user may have set that would change how the program runs or what it
// leaves behind (Qt's variables: platform, scale, style, logging; the
// program's own; the settings and data folders), with those it is given.
std::vector<std::string> environmentFor(const std::vector<std::string>& given) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        if (name.starts_with("QT_") || name.starts_with("SCOREWELL_") || name == "XDG_CONFIG_HOME" ||
            name == "XDG_DATA_HOME")
            continue;
        environment.emplace_back(variable);
    }
    environment.insert(environment.end(), given.begin(), given.end());
    return environment;
}

// Starts `program` in `folder` with `arguments`, its standard output into
// the pipe `out` (or thrown away), its standard error thrown away (Qt's
// notes about the platform); `platform`, when given, is its Qt platform.
// Its settings are those under `folder`/config and its data folder (where
// its backups go) is `dataHome`, never the user's own.
pid_t start(const QString& program, const QStringList& arguments, const QString& folder, const char* platform,
            int out, const QString& dataHome) {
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
    std::vector<std::string> given{"XDG_CONFIG_HOME=" + config.toStdString(),
                                   "XDG_DATA_HOME=" + QFile::encodeName(dataHome).toStdString()};
    if (platform) {
        given.emplace_back("SCOREWELL_EXIT_AFTER_FIRST_PAINT=1");
        given.push_back(std::string("QT_QPA_PLATFORM=") + platform);
    }
    std::vector<std::string> environment = environmentFor(given);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (dup2(out >= 0 ? out : quiet, STDOUT_FILENO) < 0 || chdir(where.constData()) != 0) _exit(126);
        dup2(quiet, STDERR_FILENO);
        execve(path.constData(), argv.data(), envp.data());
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
    // Made before the clock starts and removed after the program has ended.
    const QTemporaryDir dataHome;
    int out[2];
    if (!dataHome.isValid() || pipe(out) != 0) return std::nullopt;
    const long long started = monotonicNs();
    const pid_t pid = start(program, arguments, folder, platform, out[1], dataHome.path());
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
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) return std::nullopt;
    const long long started = monotonicNs();
    if (!succeeded(start(program, arguments, folder, nullptr, -1, dataHome.path()))) return std::nullopt;
    return static_cast<double>(monotonicNs() - started) / 1e6;
}

} // namespace scorewell::bench

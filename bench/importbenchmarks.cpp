// Peak memory of scorewell-cli import-rounds on an import file of 1,000,000
// rounds (some 100 MB), against the same command on 1,000 rounds measured
// in the same run: the import reads its file one row at a time, so the
// figure stays far below 100 MB and the ratio near 1.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Passed on to the child process, so the variables ImportFolder sets reach scorewell-cli.
extern char** environ;

namespace {

// The peak must stay strictly below this, or main reports the figure as missed and answers 1.
constexpr double TargetPeakMiB = 100;

// The header and `rounds` lines of 18 strokes and 18 putts each on one
// course, on as many days as the stored dates allow in a row.
bool writeRounds(const QString& path, int rounds) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray header = "COURSE,TEES,DATE,MONEY";
    for (const char* series : {"STROKES", "PUTTS"})
        for (int h = 1; h <= 18; ++h)
            header += ',' + QByteArray(series) + QByteArray::number(h);
    file.write(header + '\n');
    const QDate first(1900, 1, 1);
    QByteArray chunk;
    for (int i = 0; i < rounds; ++i) {
        // The days start over after 50,000 rows, so 1,000,000 rounds use each day 20 times.
        chunk += "Pine Valley,Blue," + first.addDays(i % 50000).toString(Qt::ISODate).toLatin1() + ',' +
                 QByteArray::number(i % 100);
        // Strokes run from 3 to 6 and putts from 1 to 3, shifted by one from row to row, so a hole
        // never has more putts than strokes.
        for (int h = 0; h < 18; ++h)
            chunk += ',' + QByteArray::number(3 + (i + h) % 4);
        for (int h = 0; h < 18; ++h)
            chunk += ',' + QByteArray::number(1 + (i + h) % 3);
        chunk += '\n';
        // Rows go out in pieces of about 1 MiB, so this process does not hold the whole text in
        // memory either.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    // The last piece may be empty, which counts as written. The flush hands over what QFile still
    // buffers before another process reads the file.
    return file.write(chunk) == chunk.size() && file.flush();
}

// Runs scorewell-cli with `arguments` and answers its peak resident memory
// in MiB; negative when it failed.
double peakMiBOf(const std::vector<std::string>& arguments) {
    // Holds bare pointers into `program` and `copies`, so both must stay alive and unchanged until
    // the process is started. The list has to end with a null pointer.
    std::vector<char*> argv;
    std::string program = SCOREWELL_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the command's standard output to /dev/null to keep it out of the printed figures; its
    // error output still shows.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child. The total over all children would keep the largest
    // peak so far and blur one run into the next. A child ended by a signal counts as failed, as
    // does a nonzero exit status.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

// The shared setting of both benchmarks: a temporary folder and a course file with the one course
// that the rounds name. `ready` stays false if any step fails, and importRounds then skips with an
// error.
struct ImportFolder {
    QTemporaryDir dir;
    QString courseFile;
    bool ready = false;

    ImportFolder() {
        // Points the command's configuration and data folders into the temporary folder, so a run
        // neither reads nor changes the user's own. This must come before the first child is
        // started.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        courseFile = dir.filePath(QStringLiteral("CourseFl"));
        const QString courses = dir.filePath(QStringLiteral("courses.csv"));
        QFile file(courses);
        if (!file.open(QIODevice::WriteOnly)) return;
        QByteArray csv = "COURSENAME,TEES,RATING";
        for (int h = 1; h <= 18; ++h)
            csv += ",HAND" + QByteArray::number(h);
        // Name and tees must match those writeRounds puts in its rows.
        csv += "\nPine Valley,Blue,72";
        for (int h = 0; h < 18; ++h)
            csv += ",4";
        file.write(csv + '\n');
        file.close();
        // The command itself makes the course file. A failed run answers -1, so a positive peak
        // also means success.
        ready = peakMiBOf(
                    {"--course-file", courseFile.toStdString(), "import-courses", courses.toStdString()}) > 0;
    }
};

// Keyed by the number of rounds as text. An entry appears only after a benchmark has finished
// without an error, which is how main tells that a figure exists.
std::map<std::string, double> peaks;

void importRounds(benchmark::State& st, ImportFolder* folder, int rounds) {
    const QString csv = folder->dir.filePath(QStringLiteral("rounds-%1.csv").arg(rounds));
    if (!folder->ready || !writeRounds(csv, rounds)) {
        st.SkipWithError("the files could not be made");
        return;
    }
    double peak = 0;
    int run = 0;
    for (auto _ : st) {
        // Each iteration imports into a new player file, so none starts with the rounds of the one
        // before.
        const QString player = folder->dir.filePath(QStringLiteral("p%1-%2.glf").arg(rounds).arg(run++));
        peak = peakMiBOf({"--course-file", folder->courseFile.toStdString(), "import-rounds",
                          player.toStdString(), csv.toStdString()});
        QFile::remove(player);
        if (peak < 0) {
            st.SkipWithError("scorewell-cli import-rounds failed");
            return;
        }
    }
    st.counters["peak_MiB"] = peak;
    st.counters["rounds"] = rounds;
    peaks[std::to_string(rounds)] = peak;
}

} // namespace

int main(int argc, char** argv) {
    // The benchmarks keep a pointer to this, so it must live until they have run.
    ImportFolder folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ImportRounds1000", importRounds, &folder, 1000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("ImportRounds1000000", importRounds, &folder, 1000000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();

    const auto small = peaks.find("1000");
    const auto large = peaks.find("1000000");
    // A figure is missing when its benchmark failed or a filter left it out; neither the target
    // nor the ratio can then be judged.
    if (small == peaks.end() || large == peaks.end()) return 1;
    const bool met = large->second < TargetPeakMiB;
    std::printf("\n%-60s %10s %10s\n", "figure", "value", "target");
    std::printf("%-60s %10.1f %10s\n", "peak memory, import-rounds of 1,000 rounds (MiB)", small->second,
                "-");
    std::printf("%-60s %10.1f %10.0f %s\n", "peak memory, import-rounds of 1,000,000 rounds (MiB)",
                large->second, TargetPeakMiB, met ? "" : "MISSED");
    std::printf("%-60s %10.2f %10s\n", "ratio 1,000,000 / 1,000 rounds", large->second / small->second, "-");
    return met ? 0 : 1;
}

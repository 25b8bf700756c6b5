// Timings of the load, the statistics pass, an edit with its statistics
// refresh and a change of list order on large generated files, the peak
// memory of the large load, and the sqlite3 tool's full scan of the same
// table for reference.

#include "benchfiles.h"

#include "lists/routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

struct Target {
    const char* benchmark;
    const char* what;
    double limitMs;
};

constexpr Target Targets[] = {
    {"Load32767Positions", "load (OPENCOURSE + OPENSCOREWELL), 32,767 positions, 500 courses", 150},
    {"Totals10000Rounds", "TOTALS, 10,000 counted rounds, 500 courses", 15},
    {"EditSaveRefresh10000Rounds", "edit, save and statistics refresh, 10,000 rounds", 25},
    {"OrderChange10000Rounds", "change of list order, 10,000 rounds", 20},
};

// Keeps each benchmark's mean time (ms) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.error_message.empty())
                msPerIteration[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> msPerIteration;
};

// A copy of a generated player file that a benchmark may purge and change.
QString freshCopy(const QString& source, const QString& name) {
    const QString target = QFileInfo(source).dir().filePath(name);
    QFile::remove(target);
    QFile::copy(source, target);
    return target;
}

void loadBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    const QString settings = QFileInfo(files.loadFile).dir().filePath(QStringLiteral("Scorewell.INI"));
    for (auto _ : st) {
        st.PauseTiming();
        const QString player = freshCopy(files.loadFile, QStringLiteral("work-load.glf"));
        auto program = std::make_unique<BenchProgram>(files.courseFile, settings);
        st.ResumeTiming();
        program->load(player);
        st.PauseTiming();
        if (program->state.ALLQUEUE.empty())
            st.SkipWithError("nothing loaded");
        program.reset();
        st.ResumeTiming();
    }
}

// Every later start: the same file once its first load has purged it.
void reloadBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    const QString settings = QFileInfo(files.loadFile).dir().filePath(QStringLiteral("Scorewell.INI"));
    const QString player = freshCopy(files.loadFile, QStringLiteral("work-reload.glf"));
    BenchProgram(files.courseFile, settings).load(player);
    for (auto _ : st) {
        BenchProgram program(files.courseFile, settings);
        program.load(player);
        st.PauseTiming();
        program.files.SCOREWELL.close();
        program.files.COURSE.close();
        st.ResumeTiming();
    }
}

struct LoadedRounds {
    explicit LoadedRounds(const GeneratedFiles& files)
        : program(files.courseFile, QFileInfo(files.roundsFile).dir().filePath(QStringLiteral("Scorewell.INI"))) {
        program.load(freshCopy(files.roundsFile, QStringLiteral("work-rounds.glf")));
    }
    BenchProgram program;
};

void totalsBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    for (auto _ : st)
        TOTALS(s);
    if (s.totals.TOT18ROUNDS != 10000)
        st.SkipWithError("not 10,000 counted rounds");
}

void editSaveBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    int row = 1;
    for (auto _ : st) {
        // The Edit command on another round each time: round entry changes
        // one hole, Save, then the window's statistics refresh.
        row = row % 9973 + 97;
        loaded.program.window.selectRow(row);
        beginEditRound(s);
        s.GLF.STROKES[0] = static_cast<std::int16_t>(s.GLF.STROKES[0] == 4 ? 5 : 4);
        s.GLF.SCORE = 0;
        for (std::int16_t strokes : s.GLF.STROKES)
            s.GLF.SCORE = static_cast<std::uint8_t>(s.GLF.SCORE + strokes);
        s.SAVEROUND = 1;
        finishEditRound(s);
    }
    if (!loaded.program.messages.shown().isEmpty())
        st.SkipWithError("a save reported an error");
}

void orderChangeBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    for (auto _ : st) {
        s.LISTBYSCORE = static_cast<std::uint8_t>(s.LISTBYSCORE % 3 + 1);
        changeListOrder(s);
    }
}

// Child process: the large load alone, so its peak resident size can be read.
int measureLoad(const char* courseFile, const char* playerFile, const char* settings) {
    BenchProgram program(QString::fromLocal8Bit(courseFile), QString::fromLocal8Bit(settings));
    program.load(QString::fromLocal8Bit(playerFile));
    return program.state.ALLQUEUE.empty() ? 1 : 0;
}

// Runs `argv` in a child process; its peak resident size in KiB and wall time in ms.
bool runChild(const std::vector<std::string>& args, bool quiet, long& maxRssKiB, double& ms) {
    std::fflush(stdout); // the child must not write this process's buffered output again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (quiet && !std::freopen("/dev/null", "w", stdout))
            _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return false;
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    maxRssKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--measure-load") == 0)
        return measureLoad(argv[2], argv[3], argv[4]);

    QTemporaryDir dir;
    GeneratedFiles files;
    const auto started = std::chrono::steady_clock::now();
    if (!dir.isValid() || !generateFiles(dir.path(), GeneratorOptions{}, files))
        return 1;
    std::printf("Generated the files in %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Load32767Positions", loadBenchmark, files)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("Reload32767PositionsPurged", reloadBenchmark, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Totals10000Rounds", totalsBenchmark, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditSaveRefresh10000Rounds", editSaveBenchmark, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OrderChange10000Rounds", orderChangeBenchmark, files)->Unit(benchmark::kMillisecond);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nAgainst the targets (mean wall time per iteration):\n");
    for (const Target& t : Targets) {
        const auto it = reporter.msPerIteration.find(t.benchmark);
        if (it == reporter.msPerIteration.end())
            continue;
        std::printf("  %-68s %8.2f ms  target < %5.0f ms  %s\n", t.what, it->second, t.limitMs,
                    it->second < t.limitMs ? "met" : "MISSED");
    }

    long rss = 0;
    double ms = 0;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string copy = freshCopy(files.loadFile, QStringLiteral("memory-load.glf")).toStdString();
    const std::string settings = dir.filePath(QStringLiteral("Scorewell.INI")).toStdString();
    if (runChild({self, "--measure-load", files.courseFile.toStdString(), copy, settings}, false, rss, ms))
        std::printf("  %-68s %8.1f MB  target < %5d MB  %s\n", "peak memory of the 32,767-position load (ru_maxrss)",
                    static_cast<double>(rss) / 1024.0, 150, rss < 150 * 1024 ? "met" : "MISSED");
    else
        std::printf("  peak memory: the measuring process failed\n");

    std::printf("\nReference, the sqlite3 tool's full scan of the same table (best of 5):\n");
    struct Scan {
        const char* what;
        QString file;
    };
    for (const Scan& scan : {Scan{"SELECT * FROM SCOREWELL, 32,767 positions", files.loadFile},
                             Scan{"SELECT * FROM SCOREWELL, 10,000 rounds", files.roundsFile}}) {
        double best = 1e9;
        bool ran = true;
        for (int i = 0; i < 5 && ran; ++i) {
            ran = runChild({"sqlite3", scan.file.toStdString(), "SELECT * FROM SCOREWELL"}, true, rss, ms);
            best = std::min(best, ms);
        }
        if (ran)
            std::printf("  %-68s %8.2f ms\n", scan.what, best);
        else
            std::printf("  %s: the sqlite3 tool is not installed\n", scan.what);
    }
    return 0;
}

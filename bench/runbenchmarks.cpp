// The benchmarks: the load of large player files, the desktop program's
// start-up, the statistics pass, an edit with its statistics refresh, a
// change of list order and the peak memory of the large loads.
//
// A figure that depends on the machine is measured against a reference in
// the same run (pairedruns.h). References, each on the program's own files:
//   (a) SQLite alone preparing and stepping the load's SELECT;
//   (b) (a) after the purge of the dead rows in one statement, in one
//       transaction, on a file that carries every declared key as an index;
//   own-purge: (b) on the program's own file, with its own indexes;
//   (c) (a) with each row read into a plain struct kept in a vector;
//   strong-read: the same rows read the program's way, as many connections
//       as it uses, each row handed to a function (references.h); for the
//       command line also as a process of its own (strongread.cpp), which
//       starts and ends as scorewell-cli does;
//   a Qt window with one label, and a bare Qt main window with a tree view
//       of the rows read the strong way (strongwindow.cpp), from process
//       start to the first paint, offscreen and, when the environment names
//       an X display, on it;
//   bare-totals: a plain loop over the figures TOTALS counts (baretotals.h).
// The first ratios are those of the references these replaced, kept so
// that the change of reference shows.
//
//   run-benchmarks [--files FOLDER] [Google Benchmark flags]
// FOLDER keeps the generated files from one run to the next.

#include "baretotals.h"
#include "benchfiles.h"
#include "benchoptions.h"
#include "consoleoptions.h"
#include "pairedruns.h"
#include "references.h"
#include "windowstart.h"

#include "lists/routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

constexpr int MillionPositions = 1000000;

constexpr Ratio Ratios[] = {
    {"load-purge/ref-b", "load with a purge, 32,767 positions (a fifth dead), 500 courses", "reference (b)",
     1.0},
    {"load-clean/ref-c", "load with nothing to purge, 26,214 live rounds, 500 courses", "reference (c)", 1.3},
    {"window/hello+ref-a", "desktop program, process start to first paint, 32,767 positions",
     "Qt one-label window + reference (a)", 1.5},
    {"load-1m-clean/ref-c", "load with nothing to purge, 800,000 live rounds", "reference (c)", 2.0},
    {"load-clean/strong-read", "load with nothing to purge, 26,214 live rounds, 500 courses",
     "strong-read: the same rows read the program's way, bare", 1.1},
    {"load-purge/own-purge", "load with a purge, 32,767 positions (a fifth dead), 500 courses",
     "own-purge: the purge and step on the program's own file", 1.0},
    {"window/strong-window", "desktop program, offscreen, process start to first paint, 32,767 positions",
     "bare Qt main window, tree view of the rows read the strong way, offscreen", 1.15},
    {"window-x/strong-window-x", "desktop program on an X display (Xvfb), process start to first paint",
     "the same bare Qt main window on the same display", 1.25},
    {"cli-stats/strong-read", "scorewell-cli stats, 32,767 positions, timed as a process",
     "strong-read of the same file", 1.3},
    {"cli-stats/strong-process", "scorewell-cli stats, 32,767 positions, timed as a process",
     "strong-read of the same file as a process of its own (bench/strongread.cpp)", 1.3},
    {"totals/bare-totals", "TOTALS, 10,000 counted rounds", "bare-totals: a plain loop over the same figures",
     2.0},
    {"load-1m-clean/strong-read", "load with nothing to purge, 800,000 live rounds", "strong-read", 1.1},
    {"load-quickcheck/load", "load with nothing to purge, the structure check beside it, 26,214 live rounds",
     "the same load without the check", 1.15},
    {"load-checked/load",
     "load with nothing to purge, the structure check beside it and every record's checksum and types "
     "checked, 26,214 live rounds",
     "the same load with neither check", 1.15},
};

PairedRuns g_pairs;

// A copy of a file that a benchmark may purge and change.
QString freshCopy(const QString& source, const QString& name) {
    const QString target = QFileInfo(source).dir().filePath(name);
    QFile::remove(target);
    QFile::copy(source, target);
    return target;
}

QString settingsBeside(const QString& file) {
    return QFileInfo(file).dir().filePath(QStringLiteral("Scorewell.INI"));
}

// The program's load of `player`: OPENCOURSE, OPENSCOREWELL and the purge
// that follows them; true when rounds were listed.
// Without `checkStructure` the structure check is left out, without
// `verifyChecksums` the check of each record's checksum.
bool programLoad(const GeneratedFiles& files, const QString& player, bool checkStructure = true,
                 bool verifyChecksums = true) {
    BenchProgram program(files.courseFile, settingsBeside(player));
    program.files.checkStructure = checkStructure;
    program.files.verifyChecksums = verifyChecksums;
    program.load(player);
    return !program.state.lists.ALLQUEUE.empty() && program.messages.shown().isEmpty();
}

// The same file as `dirty` once a load has purged it, made once.
QString cleanCopyOf(const GeneratedFiles& files, const QString& dirty) {
    const QString clean =
        QFileInfo(dirty).dir().filePath(QFileInfo(dirty).completeBaseName() + QStringLiteral("-clean.glf"));
    const QString stamp = clean + QStringLiteral(".done");
    if (!QFile::exists(stamp) || QFileInfo(stamp).lastModified() < QFileInfo(dirty).lastModified()) {
        QFile::remove(stamp);
        freshCopy(dirty, QFileInfo(clean).fileName());
        if (!programLoad(files, clean)) return {};
        QFile done(stamp);
        done.open(QIODevice::WriteOnly);
    }
    return clean;
}

// --- the loads

void loadPurgeBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    // Reference (b)'s file carries every declared key; own-purge's is the program's.
    const QString referenceSource = freshCopy(files.loadFile, QStringLiteral("every-key.glf"));
    if (!addEveryDeclaredKey(referenceSource)) {
        st.SkipWithError("cannot add the keys");
        return;
    }
    int iteration = 0;
    for (auto _ : st) {
        const QString player = freshCopy(files.loadFile, QStringLiteral("work-load.glf"));
        const QString everyKey = freshCopy(referenceSource, QStringLiteral("work-reference.glf"));
        const QString own = freshCopy(files.loadFile, QStringLiteral("work-own.glf"));
        std::optional<double> p;
        std::optional<double> b;
        std::optional<double> o;
        inTurns(iteration++, {[&] { p = timed([&] { return programLoad(files, player); }); },
                              [&] { b = timed([&] { return referencePurgeSelect(everyKey); }); },
                              [&] { o = timed([&] { return referencePurgeSelect(own); }); }});
        g_pairs.record(st, "load-purge/ref-b", p, b);
        g_pairs.record(st, "load-purge/own-purge", p, o);
    }
}

// Every later start: the file once a load has purged it.
// With `toUnchecked`, the load is paired with the same load without its
// structure check as well, and with `toBare` with the same load without
// the structure check and the records' checksums.
void loadCleanBenchmark(benchmark::State& st, const GeneratedFiles& files, const QString& dirty,
                        const char* toPlain, const char* toStrong, const char* toUnchecked,
                        const char* toBare) {
    const QString clean = cleanCopyOf(files, dirty);
    if (clean.isEmpty()) {
        st.SkipWithError("the first load failed");
        return;
    }
    const int readers = programReaders();
    st.counters["readers"] = readers;
    {
        // The reference reads the rounds the program lists, no more and no fewer.
        BenchProgram program(files.courseFile, settingsBeside(clean));
        program.load(clean);
        std::vector<StrongRow> rows;
        if (!referenceStrongRead(clean, readers, rows) ||
            rows.size() != program.state.lists.ALLQUEUE.size()) {
            st.SkipWithError("the strong read does not read the rounds the program lists");
            return;
        }
    }
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> p;
        std::optional<double> c;
        std::optional<Timing> strong;
        std::optional<double> unchecked;
        std::optional<double> bare;
        std::vector<std::function<void()>> runs{
            [&] { p = timed([&] { return programLoad(files, clean); }); },
            [&] { c = timed([&] { return referencePlainRead(clean); }); },
            [&] { strong = timedWithCpu([&] { return referenceStrongRead(clean, readers); }); }};
        if (toUnchecked)
            runs.push_back([&] { unchecked = timed([&] { return programLoad(files, clean, false); }); });
        if (toBare)
            runs.push_back([&] { bare = timed([&] { return programLoad(files, clean, false, false); }); });
        inTurns(iteration++, runs);
        g_pairs.record(st, toPlain, p, c);
        g_pairs.record(st, toStrong, p, strong);
        if (toUnchecked) g_pairs.record(st, toUnchecked, p, unchecked);
        if (toBare) g_pairs.record(st, toBare, p, bare);
    }
}

// The load of a million positions with its purge, against no reference:
// its target is a time.
void millionPurgeBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    for (auto _ : st) {
        st.PauseTiming();
        const QString player = freshCopy(files.millionFile, QStringLiteral("work-million.glf"));
        st.ResumeTiming();
        if (!programLoad(files, player)) st.SkipWithError("nothing loaded");
    }
}

#ifdef SCOREWELL_DESKTOP_PROGRAM
// --- the desktop program's start-up

// Offscreen, against both references; on the X display the environment
// names (`make bench` runs under xvfb-run when it can), against the
// strong window alone.
void windowBenchmark(benchmark::State& st, const GeneratedFiles& files, const char* platform) {
    const QString desktop = QStringLiteral(SCOREWELL_DESKTOP_PROGRAM);
    const QString hello = QStringLiteral(SCOREWELL_HELLO_WINDOW);
    const QString strong = QStringLiteral(SCOREWELL_STRONG_WINDOW);
    const bool offscreen = std::strcmp(platform, "offscreen") == 0;
    QTemporaryDir folder;
    const QString course = QDir(folder.path()).filePath(QStringLiteral("CourseFl"));
    const QString player = QDir(folder.path()).filePath(QStringLiteral("Load32767.glf"));
    if (!folder.isValid() || !QFile::copy(files.courseFile, course) ||
        !prepareDesktopFolder(folder.path(), player)) {
        st.SkipWithError("cannot prepare the folder");
        return;
    }
    // Warm up the font and plugin caches, which a golfer's machine has warm.
    QFile::copy(files.loadFile, player);
    if (!timeToFirstPaint(strong, folder.path(), platform, {player}) ||
        !timeToFirstPaint(desktop, folder.path(), platform)) {
        st.SkipWithError("a window did not paint");
        return;
    }
    timeToFirstPaint(hello, folder.path(), platform);
    int iteration = 0;
    for (auto _ : st) {
        st.PauseTiming();
        QFile::remove(player);
        QFile::copy(files.loadFile, player);
        st.ResumeTiming();
        std::optional<double> p;
        std::optional<double> a;
        std::optional<double> w;
        std::vector<std::function<void()>> runs{
            [&] { p = timeToFirstPaint(desktop, folder.path(), platform); },
            [&] { w = timeToFirstPaint(strong, folder.path(), platform, {player}); }};
        if (offscreen)
            runs.push_back([&] {
                const auto window = timeToFirstPaint(hello, folder.path(), platform);
                const auto select = timed([&] { return referenceSelect(player); });
                if (window && select) a = *window + *select;
            });
        inTurns(iteration++, runs);
        if (offscreen) {
            g_pairs.record(st, "window/hello+ref-a", p, a);
            g_pairs.record(st, "window/strong-window", p, w);
        } else {
            g_pairs.record(st, "window-x/strong-window-x", p, w);
        }
    }
}
#endif

// --- the routines on 10,000 rounds, against their own earlier figures

struct LoadedRounds {
    explicit LoadedRounds(const GeneratedFiles& files)
        : program(files.courseFile, settingsBeside(files.roundsFile)) {
        program.load(freshCopy(files.roundsFile, QStringLiteral("work-rounds.glf")));
    }
    BenchProgram program;
};

void totalsBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    for (auto _ : st)
        TOTALS(s);
    if (s.statistics.totals.TOT18ROUNDS != 10000) st.SkipWithError("not 10,000 counted rounds");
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
        s.flags.SAVEROUND = 1;
        finishEditRound(s);
    }
    if (!loaded.program.messages.shown().isEmpty()) st.SkipWithError("a save reported an error");
}

void orderChangeBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    for (auto _ : st) {
        s.selection.LISTBYSCORE = static_cast<std::uint8_t>(s.selection.LISTBYSCORE % 3 + 1);
        changeListOrder(s);
    }
}

#ifdef SCOREWELL_CLI
// The command line's statistics, timed from outside as a golfer runs it.
void cliStatsBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    const QString cli = QStringLiteral(SCOREWELL_CLI);
    const QString folder = QFileInfo(files.loadFile).absolutePath();
    const QStringList arguments{QStringLiteral("--course-file"),
                                QFileInfo(files.courseFile).absoluteFilePath(), QStringLiteral("stats"),
                                QFileInfo(files.loadFile).absoluteFilePath()};
    const int readers = programReaders();
    // The same start for both: a process that reads the rows and prints.
    const QString strongRead = QStringLiteral(SCOREWELL_STRONG_READ);
    const QStringList strongArguments{QFileInfo(files.loadFile).absoluteFilePath(), QString::number(readers)};
    timedProcess(cli, arguments, folder);
    timedProcess(strongRead, strongArguments, folder);
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> p;
        std::optional<Timing> strong;
        std::optional<double> strongProcess;
        inTurns(iteration++,
                {[&] { p = timedProcess(cli, arguments, folder); },
                 [&] { strong = timedWithCpu([&] { return referenceStrongRead(files.loadFile, readers); }); },
                 [&] { strongProcess = timedProcess(strongRead, strongArguments, folder); }});
        g_pairs.record(st, "cli-stats/strong-read", p, strong);
        g_pairs.record(st, "cli-stats/strong-process", p, strongProcess);
    }
}
#endif

void totalsAgainstBareBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    const BareFigures figures = bareFiguresOf(s);
    TOTALS(s);
    if (!sameCounts(bareTotals(figures), s)) {
        st.SkipWithError("the bare loop does not count what TOTALS counts");
        return;
    }
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> p;
        std::optional<double> r;
        inTurns(iteration++, {[&] { p = timed([&] { return TOTALS(s), true; }); },
                              [&] {
                                  r = timed([&] {
                                      benchmark::DoNotOptimize(bareTotals(figures));
                                      return true;
                                  });
                              }});
        g_pairs.record(st, "totals/bare-totals", p, r);
    }
}

// --- peak memory

// Child process: one load alone; prints its peak resident size in KiB.
// That is the high-water mark of the program's own memory (VmHWM), not
// ru_maxrss, which also counts what the child inherited from the forking
// process before it started this program.
int measureLoad(const char* courseFile, const char* playerFile) {
    const GeneratedFiles files{QString::fromLocal8Bit(courseFile), {}, {}, {}};
    if (!programLoad(files, QString::fromLocal8Bit(playerFile))) return 1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("peak-kib %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
    return 0;
}

// Runs `args` in a child process that prints its peak resident size; that size in KiB.
std::optional<long> peakOfChild(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    std::fflush(stdout); // the child must not write this process's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(out[0]);
        if (dup2(out[1], STDOUT_FILENO) < 0) _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(out[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; pid > 0 && (n = read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const std::size_t at = said.find("peak-kib ");
    if (at == std::string::npos) return std::nullopt;
    return std::atol(said.c_str() + at + 9);
}

// Google Benchmark's reporter, keeping each benchmark's mean time (ms).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(consoleOptions()) {}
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

// The --benchmark_filter of the command line, which also picks the
// measurements of memory.
std::regex benchmarkFilter(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0) return std::regex(argv[i] + 19);
    return std::regex(".*");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--measure-load") == 0) return measureLoad(argv[2], argv[3]);

    BenchOptions benchOptions(argc, argv);
    QString folder = benchOptions.folder;
    int& benchArgc = benchOptions.restCount;
    const std::regex filter = benchmarkFilter(benchArgc, benchOptions.rest.data());
    const auto picked = [&](const char* name) { return std::regex_search(name, filter); };

    QTemporaryDir scratch;
    if (folder.isEmpty()) folder = scratch.path();
    GeneratorOptions options;
    if (picked("LoadCleanMillionPositions") || picked("LoadPurgeMillionPositions") || picked("MemoryMillion"))
        options.millionPositions = MillionPositions;
    GeneratedFiles files;
    const auto started = std::chrono::steady_clock::now();
    if (!generateOrReuseFiles(folder, options, files)) return 1;
    std::printf("The files in %s, ready after %.1f s\n", qPrintable(folder), msSince(started) / 1000);

    benchmark::Initialize(&benchArgc, benchOptions.rest.data());
    benchmark::RegisterBenchmark("LoadPurge32767Positions", loadPurgeBenchmark, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(12);
    benchmark::RegisterBenchmark("LoadClean32767Positions", loadCleanBenchmark, files, files.loadFile,
                                 "load-clean/ref-c", "load-clean/strong-read", "load-quickcheck/load",
                                 "load-checked/load")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(12);
#ifdef SCOREWELL_DESKTOP_PROGRAM
    benchmark::RegisterBenchmark("Window32767Positions", windowBenchmark, files, "offscreen")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        benchmark::RegisterBenchmark("WindowX32767Positions", windowBenchmark, files, "xcb")
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(10);
    else
        std::printf("No X display: the window figure on one is left out (make bench runs under xvfb-run when "
                    "it is installed).\n");
#endif
#ifdef SCOREWELL_CLI
    benchmark::RegisterBenchmark("CliStats32767Positions", cliStatsBenchmark, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(12);
#endif
    benchmark::RegisterBenchmark("Totals10000Rounds", totalsBenchmark, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TotalsAgainstBare10000Rounds", totalsAgainstBareBenchmark, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(200);
    benchmark::RegisterBenchmark("EditSaveRefresh10000Rounds", editSaveBenchmark, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OrderChange10000Rounds", orderChangeBenchmark, files)
        ->Unit(benchmark::kMillisecond);
    if (!files.millionFile.isEmpty()) {
        benchmark::RegisterBenchmark("LoadCleanMillionPositions", loadCleanBenchmark, files,
                                     files.millionFile, "load-1m-clean/ref-c", "load-1m-clean/strong-read",
                                     nullptr, nullptr)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark("LoadPurgeMillionPositions", millionPurgeBenchmark, files)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nTimes:\n");
    struct Limit {
        const char* benchmark;
        const char* what;
        double ms;
        bool target; // else the figure of an earlier version on a quiet machine, for comparison
    };
    constexpr Limit Limits[] = {
        {"Totals10000Rounds", "TOTALS, 10,000 counted rounds", 7.8, false},
        {"EditSaveRefresh10000Rounds", "edit, save and statistics refresh, 10,000 rounds", 12.8, false},
        {"OrderChange10000Rounds", "change of list order, 10,000 rounds", 4.2, false},
        {"LoadPurgeMillionPositions", "load with a purge, 1,000,000 positions", 20000, true},
    };
    for (const Limit& l : Limits) {
        const auto it = reporter.msPerIteration.find(l.benchmark);
        if (it == reporter.msPerIteration.end()) continue;
        if (l.target)
            std::printf("  %-62s %10.2f ms  target <= %8.1f ms  %s\n", l.what, it->second, l.ms,
                        it->second <= l.ms ? "met" : "MISSED");
        else
            std::printf("  %-62s %10.2f ms  (earlier version: %.1f ms)\n", l.what, it->second, l.ms);
    }

    struct Memory {
        const char* name;
        const char* what;
        QString file;
        long limitMiB;
    };
    std::vector<Memory> memories;
    if (picked("Memory32767"))
        memories.push_back(
            {"Memory32767", "peak memory, load with a purge, 32,767 positions", files.loadFile, 60});
    if (picked("MemoryMillion") && !files.millionFile.isEmpty())
        memories.push_back({"MemoryMillion", "peak memory, load with a purge, 1,000,000 positions",
                            files.millionFile, 1024});
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    for (const Memory& m : memories) {
        const std::string copy = freshCopy(m.file, QStringLiteral("memory-load.glf")).toStdString();
        if (const auto kib = peakOfChild({self, "--measure-load", files.courseFile.toStdString(), copy}))
            std::printf("  %-62s %10.1f MB  target <= %8ld MB  %s\n", m.what,
                        static_cast<double>(*kib) / 1024.0, m.limitMiB,
                        *kib <= m.limitMiB * 1024 ? "met" : "MISSED");
        else
            std::printf("  %s: the measuring process failed\n", m.what);
    }

    g_pairs.print(Ratios);
    return 0;
}

// Pages per second of the by-course report of the generated player file of
// 32,767 record positions (a fifth of them superseded, so about 26,000
// live rounds and 1,200 pages): printed into page items, and printed and
// written as a PDF file.

#include "benchfiles.h"
#include "consoleoptions.h"

#include "lists/programsession.h"
#include "lists/routines.h"
#include "reports/pdfoutput.h"
#include "reports/reportcatalogue.h"
#include "reports/reportrun.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

// Pages per second of each benchmark, for the summary.
class PageRates : public benchmark::ConsoleReporter {
public:
    PageRates() : ConsoleReporter(consoleOptions()) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.error_message.empty() && run.counters.count("pages"))
                rate[run.run_name.function_name] =
                    run.counters.at("pages").value / (run.GetAdjustedRealTime() /
                                                      benchmark::GetTimeUnitMultiplier(run.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rate;
};

// The desktop program's session with the large player file loaded.
struct LoadedSession {
    explicit LoadedSession(const GeneratedFiles& files)
        : session(messages, Clock::system(),
                  Settings(QFileInfo(files.loadFile).dir().filePath(QStringLiteral("Scorewell.INI")))) {
        session.files.COURSE.setPhysicalName(files.courseFile);
        session.files.SCOREWELLFILE = files.loadFile;
        OPENCOURSE(session.state);
        OPENSCOREWELL(session.state);
    }
    ScriptedMessageService messages;
    ProgramSession session;
};

void toItems(benchmark::State& st, const GeneratedFiles& files) {
    LoadedSession loaded(files);
    std::size_t pages = 0;
    for (auto _ : st)
        pages = runReport(loaded.session, makeReport(ReportKind::ByCourse, loaded.session)).pages.size();
    if (pages < 1000)
        st.SkipWithError("fewer than 1,000 pages");
    st.counters["pages"] = static_cast<double>(pages);
}

void toPdf(benchmark::State& st, const GeneratedFiles& files) {
    LoadedSession loaded(files);
    const QString pdf = QFileInfo(files.loadFile).dir().filePath(QStringLiteral("by-course.pdf"));
    std::size_t pages = 0;
    for (auto _ : st) {
        ReportSpec spec = makeReport(ReportKind::ByCourse, loaded.session);
        const ReportOutcome outcome = runReport(loaded.session, std::move(spec));
        if (writePdf(outcome.pages, pdf))
            st.SkipWithError("the PDF file could not be written");
        pages = outcome.pages.size();
    }
    st.counters["pages"] = static_cast<double>(pages);
}

struct Figure {
    const char* benchmark;
    const char* what;
    double target; // pages per second, 0: none
};

constexpr Figure Figures[] = {
    {"ByCourseToItems32767Positions", "by-course report into page items, 32,767 positions", 500},
    {"ByCourseToPdf32767Positions", "by-course report into page items and a PDF file, 32,767 positions", 0},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    GeneratedFiles files;
    if (!dir.isValid() || !generateFiles(dir.path(), GeneratorOptions{}, files))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark(Figures[0].benchmark, toItems, files)->Unit(benchmark::kMillisecond)->MinTime(3);
    benchmark::RegisterBenchmark(Figures[1].benchmark, toPdf, files)->Unit(benchmark::kMillisecond)->MinTime(3);
    PageRates reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-70s %12s %10s\n", "figure", "pages/s", "target");
    bool met = true;
    for (const Figure& f : Figures) {
        const auto found = reporter.rate.find(f.benchmark);
        if (found == reporter.rate.end())
            continue;
        const bool ok = f.target == 0 || found->second >= f.target;
        met = met && ok;
        std::printf("%-70s %12.0f %10s %s\n", f.what, found->second,
                    f.target == 0 ? "-" : std::to_string(static_cast<int>(f.target)).c_str(), ok ? "" : "MISSED");
    }
    return met ? 0 : 1;
}

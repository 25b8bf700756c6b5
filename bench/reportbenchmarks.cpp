// Pages per second of the by-course report of the generated player file of
// 32,767 record positions (a fifth of them superseded, so about 26,000
// live rounds and 1,200 pages): printed into page items, and printed and
// written as a PDF file; and the PDF file of those pages against a plain
// QPdfWriter writing the same rows (plainpdf.h), in turns (pairedruns.h).
//   run-report-benchmarks [--files FOLDER] [Google Benchmark flags]

#include "benchfiles.h"
#include "benchoptions.h"
#include "consoleoptions.h"
#include "loadedsession.h"
#include "pairedruns.h"
#include "plainpdf.h"

#include "lists/programsession.h"
#include "lists/routines.h"
#include "reports/pdfoutput.h"
#include "reports/reportcatalogue.h"
#include "reports/reportrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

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
        // Aggregates and failed runs are left out, so a rate comes from measured iterations. The
        // time is per iteration in the run's unit: 1,200 pages in 2,000 ms, divided by 1,000 units
        // per second, give 600 pages per second.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.error_message.empty() && run.counters.count("pages"))
                rate[run.run_name.function_name] =
                    run.counters.at("pages").value /
                    (run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by the bare function name, without suffixes such as the minimum time, so that main()
    // can look it up by a Figure's name.
    std::map<std::string, double> rate;
};

void toItems(benchmark::State& st, const GeneratedFiles& files) {
    // Loading stays outside the loop and is not timed; making the report's specification is inside
    // it.
    LoadedSession loaded(files);
    std::size_t pages = 0;
    for (auto _ : st)
        pages = runReport(loaded.session, makeReport(ReportKind::ByCourse, loaded.session)).pages.size();
    // A shorter report would not be comparable with the target, so the run is marked failed and
    // yields no rate.
    if (pages < 1000) st.SkipWithError("fewer than 1,000 pages");
    st.counters["pages"] = static_cast<double>(pages);
}

void toPdf(benchmark::State& st, const GeneratedFiles& files) {
    LoadedSession loaded(files);
    const QString pdf = QFileInfo(files.loadFile).dir().filePath(QStringLiteral("by-course.pdf"));
    std::size_t pages = 0;
    for (auto _ : st) {
        ReportSpec spec = makeReport(ReportKind::ByCourse, loaded.session);
        const ReportOutcome outcome = runReport(loaded.session, std::move(spec));
        // writePdf() gives a true result when it fails, the reverse of writePlainPdf().
        if (writePdf(outcome.pages, pdf)) st.SkipWithError("the PDF file could not be written");
        pages = outcome.pages.size();
    }
    st.counters["pages"] = static_cast<double>(pages);
}

// Global because the benchmark function fills it and main() prints it after all runs.
PairedRuns g_pairs;

// The name must match the one passed to record(), since print() passes over a ratio without pairs.
constexpr Ratio Ratios[] = {
    {"pdf/plain-pdf", "the by-course report's 1,200 pages written as a PDF file",
     "plain-pdf: a plain QPdfWriter writing the same rows", 1.2},
};

void pdfAgainstPlain(benchmark::State& st, const GeneratedFiles& files) {
    // The pages are made once, before the loop, so both writers are timed on writing alone and get
    // identical input.
    LoadedSession loaded(files);
    const std::vector<ReportPage> pages =
        runReport(loaded.session, makeReport(ReportKind::ByCourse, loaded.session)).pages;
    const QDir dir = QFileInfo(files.loadFile).dir();
    const QString pdf = dir.filePath(QStringLiteral("by-course-pages.pdf"));
    const QString plain = dir.filePath(QStringLiteral("by-course-plain.pdf"));
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> p;
        std::optional<double> r;
        // Each lambda times itself and both have run when inTurns() returns, so p and r belong to
        // one iteration whichever went first. The negation turns writePdf()'s failure result into
        // the success that timed() expects.
        inTurns(iteration++, {[&] { p = timed([&] { return !writePdf(pages, pdf); }); },
                              [&] { r = timed([&] { return writePlainPdf(pages, plain); }); }});
        g_pairs.record(st, "pdf/plain-pdf", p, r);
    }
    st.counters["pages"] = static_cast<double>(pages.size());
    // Sizes of the files left by the last iteration, to show how the two outputs compare.
    st.counters["pdf_kib"] = static_cast<double>(QFileInfo(pdf).size()) / 1024;
    st.counters["plain_kib"] = static_cast<double>(QFileInfo(plain).size()) / 1024;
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
    // Has to precede QGuiApplication, whose constructor settles the platform plugin.
    offscreenUnlessNamed();
    QGuiApplication app(argc, argv);
    BenchOptions options(argc, argv);
    GeneratedFiles files;
    if (!options.prepare(files)) return 1;
    benchmark::RegisterBenchmark(Figures[0].benchmark, toItems, files)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3);
    benchmark::RegisterBenchmark(Figures[1].benchmark, toPdf, files)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3);
    // Manual time makes the reported time the one record() sets, the program's alone. Six
    // iterations give six pairs, with each writer going first in three.
    benchmark::RegisterBenchmark("PdfAgainstPlain32767Positions", pdfAgainstPlain, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(6);
    PageRates reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-70s %12s %10s\n", "figure", "pages/s", "target");
    bool met = true;
    for (const Figure& f : Figures) {
        const auto found = reporter.rate.find(f.benchmark);
        // A benchmark that was filtered out or failed has no rate; it is not listed and does not
        // count as missed.
        if (found == reporter.rate.end()) continue;
        // A target of 0 is met at any speed and prints as a dash.
        const bool ok = f.target == 0 || found->second >= f.target;
        met = met && ok;
        std::printf("%-70s %12.0f %10s %s\n", f.what, found->second,
                    f.target == 0 ? "-" : std::to_string(static_cast<int>(f.target)).c_str(),
                    ok ? "" : "MISSED");
    }
    g_pairs.print(Ratios);
    // The exit status follows the page rates only; a missed ratio is printed but does not change
    // it.
    return met ? 0 : 1;
}

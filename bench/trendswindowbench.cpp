// Timings of the Trends window on 10,000 complete rounds over 500 courses:
// opening it (figures, charts, first paint) on the tab ALL with its default
// range of the last 20 rounds, choosing all 10,000 rounds, and opening it
// on the busiest course tab with its hole view. TOTALS over the same rounds
// is measured in the same run as the reference.

#include "nofilechooser.h"
#include "trendsbenchsupport.h"

#include "lists/routines.h"
#include "ui/trends/trendswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

// The loaded rounds with what the window needs besides.
struct LoadedWindow : LoadedRounds {
    using LoadedRounds::LoadedRounds;
    TrendsContext context(const QString& tab) {
        return {
            program.state, tab, program.files.clock.today(), chooser, program.messages, [](RecordPosition) {
                return true;
            }};
    }
    NoFileChooser chooser;
};

// Builds the window, shows it and lets it paint.
void openAndPaint(TrendsWindow& window) {
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

void totals(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    for (auto _ : st)
        TOTALS(loaded.program.state);
}

void openAll(benchmark::State& st, const GeneratedFiles& files) {
    LoadedWindow loaded(files);
    for (auto _ : st) {
        TrendsWindow window(loaded.context(QStringLiteral("ALL")));
        openAndPaint(window);
        st.PauseTiming();
        window.hide();
        st.ResumeTiming();
    }
}

void chooseAllRounds(benchmark::State& st, const GeneratedFiles& files) {
    LoadedWindow loaded(files);
    TrendsWindow window(loaded.context(QStringLiteral("ALL")));
    openAndPaint(window);
    auto* range = window.findChild<QComboBox*>(QStringLiteral("TRENDRANGE"));
    for (auto _ : st) {
        range->setCurrentIndex(2);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
        st.PauseTiming();
        range->setCurrentIndex(0);
        QApplication::processEvents();
        st.ResumeTiming();
    }
    if (window.shownPoints().size() != 20) st.SkipWithError("the range did not go back");
    // For a look by hand: every view over all 10,000 rounds.
    const QString folder = qEnvironmentVariable("SCOREWELL_SCREENSHOTS");
    if (!folder.isEmpty()) {
        range->setCurrentIndex(2);
        auto* views = window.findChild<QTabWidget*>(QStringLiteral("TRENDVIEWS"));
        for (int page = 0; page < views->count(); ++page) {
            views->setCurrentIndex(page);
            QApplication::processEvents();
            window.grab().save(
                QDir(folder).filePath(QStringLiteral("trends-10000-rounds-%1.png").arg(page + 1)));
        }
    }
}

void openCourseTab(benchmark::State& st, const GeneratedFiles& files) {
    LoadedWindow loaded(files);
    const QString course = busiestCourse(loaded.program.state);
    for (auto _ : st) {
        TrendsWindow window(loaded.context(course));
        openAndPaint(window);
        st.PauseTiming();
        window.hide();
        st.ResumeTiming();
    }
}

constexpr Figure Figures[] = {
    {"Totals10000Rounds", "reference: TOTALS, 10,000 counted rounds", 0},
    {"OpenTrendsAll10000Rounds", "open the Trends window on ALL (last 20 of 10,000 rounds)", 300},
    {"ChooseAll10000Rounds", "choose all 10,000 rounds: charts rebuilt and painted", 300},
    {"OpenTrendsCourseTab", "open it on the busiest course tab, with its hole view", 300},
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    GeneratedFiles files;
    GeneratorOptions options;
    options.loadPositions = 2; // the large load file is not used here
    if (!dir.isValid() || !generateFiles(dir.path(), options, files)) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Totals10000Rounds", totals, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenTrendsAll10000Rounds", openAll, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChooseAll10000Rounds", chooseAllRounds, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenTrendsCourseTab", openCourseTab, files)->Unit(benchmark::kMillisecond);
    MeanTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    printFigures(reporter, "Totals10000Rounds", Figures);
    return 0;
}

// The by-course report of the generated player file of 32,767 record
// positions (26,213 live rounds) as the Reports menu shows it: the
// progress window runs it, then the preview opens on its pages; timed from
// the command to the preview's first paint. Its reference is the command
// line writing the same report as a PDF file, timed as a process, in
// turns with it (pairedruns.h).
//   run-report-window-benchmarks [--files FOLDER] [Google Benchmark flags]

#include "benchfiles.h"
#include "benchoptions.h"
#include "loadedsession.h"
#include "nofilechooser.h"
#include "pairedruns.h"
#include "windowstart.h"

#include "ui/messages/windowglobals.h"
#include "ui/reports/pagesource.h"
#include "ui/reports/reportcommand.h"
#include "ui/reports/reportprinter.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

class NoPrinter final : public ReportPrinter {
public:
    PrintOutcome print(const PageSource&) override {
        return PrintOutcome::failed(QStringLiteral("no printer"));
    }
    PrintOutcome printWithDialog(const PageSource&, QWidget*) override { return PrintOutcome::cancelled(); }
};

// Closes the preview as soon as it has painted once; says whether it did.
class PreviewCloser : public QObject {
public:
    PreviewCloser() { qApp->installEventFilter(this); }
    bool painted() const { return m_painted; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted && qobject_cast<ReportPreviewWindow*>(watched)) {
            m_painted = true;
            QPointer<QWidget> preview(static_cast<QWidget*>(watched));
            // After the paint, as the start-up figures take theirs.
            QTimer::singleShot(0, preview, [preview] { preview->close(); });
        }
        return false;
    }

private:
    bool m_painted = false;
};

bool previewByCourse(LoadedSession& loaded) {
    NoFileChooser chooser;
    NoPrinter printer;
    WindowGlobals globals;
    PreviewCloser closer;
    runReportWindows(loaded.session, ReportKind::ByCourse, PreviewServices{loaded.messages, chooser, printer},
                     globals);
    return closer.painted() && loaded.messages.shown().isEmpty();
}

PairedRuns g_pairs;

constexpr Ratio Ratios[] = {
    {"preview-26k/cli-pdf-26k",
     "by-course report of 26,213 rounds: progress window to the preview's first paint",
     "scorewell-cli report by-course --pdf of the same file, as a process", 1.5},
};

void previewAgainstCli(benchmark::State& st, const GeneratedFiles& files) {
    LoadedSession loaded(files);
    const QString cli = QStringLiteral(SCOREWELL_CLI);
    const QString folder = QFileInfo(files.loadFile).absolutePath();
    const QStringList arguments{QStringLiteral("--course-file"),
                                QFileInfo(files.courseFile).absoluteFilePath(),
                                QStringLiteral("report"),
                                QStringLiteral("by-course"),
                                QStringLiteral("--pdf"),
                                QDir(folder).filePath(QStringLiteral("cli.pdf")),
                                QFileInfo(files.loadFile).absoluteFilePath()};
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> p;
        std::optional<double> r;
        inTurns(iteration++, {[&] { p = timed([&] { return previewByCourse(loaded); }); },
                              [&] { r = timedProcess(cli, arguments, folder); }});
        g_pairs.record(st, "preview-26k/cli-pdf-26k", p, r);
    }
    st.counters["rounds"] = static_cast<double>(loaded.session.state.lists.ALLQUEUE.size());
}

} // namespace

int main(int argc, char** argv) {
    offscreenUnlessNamed();
    QApplication app(argc, argv);
    BenchOptions options(argc, argv);
    GeneratedFiles files;
    if (!options.prepare(files)) return 1;
    benchmark::RegisterBenchmark("PreviewAgainstCliPdf26213Rounds", previewAgainstCli, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(4);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pairs.print(Ratios);
    return 0;
}

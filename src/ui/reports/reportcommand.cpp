/*
 * Runs one report through its two windows: the progress window steps the ReportRun by way of
 * TickedReport, close() hands over the outcome, and only a completed run with pages goes on to the
 * preview, whose response feeds into the final GLOBALRESPONSE.
 */
#include "ui/reports/reportcommand.h"

#include "reports/reportrun.h"
#include "ui/messages/windowglobals.h"
#include "ui/reports/progresswindow.h"
#include "ui/reports/reportpages.h"

namespace scorewell {

namespace {

// The report run as the progress window ticks it.
class TickedReport final : public SteppedRun {
public:
    explicit TickedReport(ReportRun& run) : m_run(run) {}

    // open() has already been called by then, so a run that is finished at this point has nothing
    // to step through.
    bool start() override { return !m_run.finished(); }
    bool tick() override {
        m_run.step();
        return m_run.finished();
    }
    bool tickFor(std::chrono::nanoseconds budget) override {
        m_run.stepFor(budget);
        return m_run.finished();
    }
    void cancel() override { m_run.cancel(); }
    int thermometer() const override { return m_run.thermometer(); }
    QString percentText() const override { return m_run.percentText(); }

private:
    ReportRun& m_run;
};

} // namespace

std::int32_t runReportWindows(ProgramSession& session, ReportKind kind, PreviewServices services,
                              WindowGlobals& globals, QWidget* parent, const ReportInputs& inputs) {
    globals.GLOBALREQUEST = 0;
    globals.GLOBALRESPONSE = 0;
    ReportRun run(session, makeReport(kind, session, inputs));
    run.open();
    TickedReport ticked(run);
    PROGRESSWINDOW(ticked, parent);
    ReportOutcome outcome = run.close();
    bool printed = false;
    if (outcome.completed() && !outcome.pages.empty()) {
        const ReportPages pages(std::move(outcome.pages), run.spec().title);
        REPORTPREVIEW(pages, services, globals, parent);
        // Read now, since GLOBALRESPONSE is overwritten below with the result for the whole
        // command.
        printed = globals.GLOBALRESPONSE == 1;
        // The pages were moved from, so the container is emptied to a known state before the
        // outcome is judged.
        outcome.pages.clear();
    }
    globals.GLOBALRESPONSE = globalResponseAfter(outcome, printed);
    return globals.GLOBALRESPONSE;
}

} // namespace scorewell

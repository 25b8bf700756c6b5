#pragma once

#include "reports/bandreport.h"
#include "reports/reportpage.h"
#include "reports/reportspec.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace scorewell {

class ProgramSession;

// What a report run ends with: LOCALRESPONSE (1 completed, 2 cancelled or
// empty) and, when completed, its pages.
struct ReportOutcome {
    std::int32_t LOCALRESPONSE = 2;
    std::vector<ReportPage> pages;
    bool completed() const { return LOCALRESPONSE == 1; }
};

// One run of a report in the report frame, in steps a progress window can
// drive: open() opens the files and fetches the first record; each step()
// is one timer tick that prints at most RECORDSPERCYCLE detail bands, and
// each stepFor() one that prints as many as fit in its time; cancel() is
// the Cancel button; close() ends the read, releases the files and hands
// over the pages. The destructor closes a run that was not.
//
// A file the report finds open (the main window's) stays open, and locked,
// when the report ends; a file it had to open itself it closes again.
class ReportRun {
public:
    ReportRun(ProgramSession& session, ReportSpec spec);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    void open();
    void step();
    // One tick that prints detail bands until `budget` has passed (at
    // least one band), so a window's timer costs the run no idle time.
    void stepFor(std::chrono::nanoseconds budget);
    void cancel();
    ReportOutcome close();

    // No more ticks are needed: the run is empty, completed or cancelled.
    bool finished() const { return m_finished; }
    const ReportSpec& spec() const { return m_spec; }

    // The progress display: PROGRESS:THERMOMETER, PROGRESS:PCTTEXT, and how
    // often they changed (the window redraws only then).
    std::uint8_t thermometer() const { return m_thermometer; }
    const QString& percentText() const { return m_percentText; }
    int progressChanges() const { return m_progressChanges; }
    int ticks() const { return m_ticks; }
    int pageCount() const { return m_report ? m_report->pageCount() : 0; }

    std::int32_t RECORDSTOPROCESS = 0;
    std::int32_t RECORDSPERCYCLE = 0;
    std::int32_t RECORDSPROCESSED = 0;
    std::uint8_t PERCENTPROGRESS = 0;
    std::uint8_t RECORDSTATUS = 0;
    std::int32_t LOCALRESPONSE = 0;

private:
    void openFiles();
    void GETNEXTRECORD();
    void VALIDATERECORD();
    // PERCENTPROGRESS, the bar and its text, capped at 100.
    void showPercent(long long percent);
    // One detail band and the fetch after it; false once the read has ended.
    bool printOne();
    void PROCEDURERETURN();
    std::int32_t& useCounter(ReportFileId file);
    bool isFileOpen(ReportFileId file) const;
    void closeFile(ReportFileId file);

    ProgramSession& m_session;
    ReportSpec m_spec;
    std::unique_ptr<BandReport> m_report;
    std::int32_t FILESOPENED = 0;
    std::vector<ReportFileId> m_counted;    // files whose use counter the report raised
    std::vector<ReportFileId> m_openedHere; // files the report found closed
    bool m_scanning = false;
    bool m_opened = false;
    bool m_closed = false;
    bool m_finished = false;
    std::int32_t m_perRecord = 1;
    std::uint8_t m_thermometer = 0;
    QString m_percentText;
    int m_progressChanges = 0;
    int m_ticks = 0;
};

// Runs a report to its end without a window, as the command line does.
ReportOutcome runReport(ProgramSession& session, ReportSpec spec);

// GLOBALRESPONSE after a report: 1 only when it completed and the user
// chose Print in the preview, 2 in every other case.
std::int32_t globalResponseAfter(const ReportOutcome& outcome, bool printed);

// The main window's reload after a report: the lists of every file the
// report read (course list, then round list), with their purge.
void reloadAfterReport(ProgramSession& session, const ReportSpec& spec);

} // namespace scorewell

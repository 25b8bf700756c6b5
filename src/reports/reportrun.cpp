#include "reports/reportrun.h"

#include "data/checkopen.h"
#include "lists/loadlists.h"
#include "lists/programsession.h"
#include "messages/standardwarning.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace scorewell {

ReportRun::ReportRun(ProgramSession& session, ReportSpec spec)
    : m_session(session), m_spec(std::move(spec)) {}

ReportRun::~ReportRun() {
    if (m_opened && !m_closed) close();
}

std::int32_t& ReportRun::useCounter(ReportFileId file) {
    return file == ReportFileId::Scorewell ? m_session.USED.SCOREWELL : m_session.USED.COURSE;
}

bool ReportRun::isFileOpen(ReportFileId file) const {
    return file == ReportFileId::Scorewell ? m_session.files.SCOREWELL.isOpen()
                                           : m_session.files.COURSE.isOpen();
}

void ReportRun::closeFile(ReportFileId file) {
    if (file == ReportFileId::Scorewell)
        m_session.files.SCOREWELL.close();
    else
        m_session.files.COURSE.close();
}

void ReportRun::openFiles() {
    DataFiles& files = m_session.files;
    for (const ReportFileId file : m_spec.files) {
        std::int32_t& used = useCounter(file);
        if (used == 0) {
            if (!isFileOpen(file)) m_openedHere.push_back(file);
            if (file == ReportFileId::Scorewell)
                CHECKOPEN(files, files.SCOREWELL, true);
            else
                CHECKOPEN(files, files.COURSE, true);
        }
        ++used;
        m_counted.push_back(file);
    }
    FILESOPENED = 1;
}

void ReportRun::open() {
    if (m_opened) return;
    m_opened = true;
    m_report = std::make_unique<BandReport>(m_spec.layout);
    m_thermometer = 0;
    LOCALRESPONSE = 2;
    try {
        openFiles();
    } catch (...) {
        // A stop inside the careful open ends the program; the counters
        // still go back for whoever catches it.
        m_finished = true;
        close();
        throw;
    }
    RECORDSPERCYCLE = m_spec.RECORDSPERCYCLE;
    // The read passes over every record after the header, so the bar counts
    // against them and keeps pace with the work in a file of any size. The
    // totals page counts every record for all of them: one record is the
    // whole run.
    const long long inFile = m_spec.reader->records();
    RECORDSTOPROCESS = static_cast<std::int32_t>(std::clamp<long long>(
        m_spec.oneDetail ? inFile : inFile - 1, 1, std::numeric_limits<std::int32_t>::max()));
    m_perRecord = m_spec.oneDetail ? RECORDSTOPROCESS : 1;
    RECORDSPROCESSED = 0;
    PERCENTPROGRESS = 0;
    m_percentText = QStringLiteral("0% Completed");

    m_spec.reader->announceScan(true);
    m_scanning = true;
    if (!m_spec.reader->setUp()) {
        // Without its filter the read would print records the report does
        // not select: the run ends as empty.
        STANDARDWARNING(m_session.files.messages, m_session.files.error, 36);
        RECORDSTATUS = 1;
    } else {
        GETNEXTRECORD();
        VALIDATERECORD();
    }
    if (RECORDSTATUS == 1) {
        LOCALRESPONSE = 2;
        m_finished = true;
    }
}

void ReportRun::GETNEXTRECORD() {
    DataFiles& files = m_session.files;
    if (!m_spec.reader->fetch()) {
        if (files.error.number() != RecordNotAvailable)
            STANDARDWARNING(files.messages, files.error, 35, m_spec.warningName);
        else if (RECORDSPROCESSED > 0)
            showPercent(100); // the records the filter passed over, and superseded ones, were work too
        LOCALRESPONSE = 2;
        return;
    }
    LOCALRESPONSE = 1;
    RECORDSPROCESSED += m_perRecord;
    if (PERCENTPROGRESS < 100) {
        // In whole numbers: 145 of 340 is 42 percent.
        showPercent(static_cast<long long>(RECORDSPROCESSED) * 100 /
                    std::max<std::int32_t>(1, RECORDSTOPROCESS));
    }
}

void ReportRun::showPercent(long long percent) {
    PERCENTPROGRESS = static_cast<std::uint8_t>(std::min<long long>(100, percent));
    if (PERCENTPROGRESS != m_thermometer) {
        m_thermometer = PERCENTPROGRESS;
        m_percentText = QStringLiteral("%1% Completed").arg(static_cast<int>(PERCENTPROGRESS), 3);
        ++m_progressChanges;
    }
}

void ReportRun::VALIDATERECORD() {
    RECORDSTATUS = LOCALRESPONSE == 2 ? 1 : 0;
}

bool ReportRun::printOne() {
    if (m_finished) return false; // cancelled while a warning of this tick was open
    if (m_spec.beforeDetail) m_spec.beforeDetail();
    m_report->printDetail();
    if (m_spec.oneDetail) {
        LOCALRESPONSE = 1;
        return false;
    }
    GETNEXTRECORD();
    VALIDATERECORD();
    if (RECORDSTATUS == 1) {
        LOCALRESPONSE = 1;
        return false;
    }
    LOCALRESPONSE = 2;
    return true;
}

void ReportRun::step() {
    if (!m_opened || m_finished) return;
    ++m_ticks;
    for (std::int32_t i = 0; i < RECORDSPERCYCLE && printOne(); ++i) {
    }
    if (LOCALRESPONSE == 1) m_finished = true;
}

void ReportRun::stepFor(std::chrono::nanoseconds budget) {
    if (!m_opened || m_finished) return;
    ++m_ticks;
    const auto end = std::chrono::steady_clock::now() + budget;
    // The clock is read once per handful of bands: a band costs far less than a tick.
    constexpr int BandsBetweenClockReads = 8;
    bool more = true;
    while (more) {
        for (int i = 0; i < BandsBetweenClockReads && (more = printOne()); ++i) {
        }
        if (std::chrono::steady_clock::now() >= end) break;
    }
    if (LOCALRESPONSE == 1) m_finished = true;
}

void ReportRun::cancel() {
    if (!m_opened || m_closed) return;
    LOCALRESPONSE = 2;
    m_finished = true;
}

void ReportRun::PROCEDURERETURN() {
    // Every file counted so far, also when the careful open of a later one
    // stopped the program before FILESOPENED was set.
    for (const ReportFileId file : std::exchange(m_counted, {})) {
        std::int32_t& used = useCounter(file);
        used = std::max(0, used - 1);
        // The list of counted files was emptied when the loop took it, so a second call lowers no
        // counter again.
        if (used == 0 && std::find(m_openedHere.begin(), m_openedHere.end(), file) != m_openedHere.end())
            closeFile(file);
    }
    FILESOPENED = 0;
}

ReportOutcome ReportRun::close() {
    ReportOutcome outcome;
    if (!m_opened || m_closed) return outcome;
    m_closed = true;
    m_finished = true;
    if (m_scanning) {
        m_spec.reader->announceScan(false);
        m_scanning = false;
    }
    outcome.LOCALRESPONSE = LOCALRESPONSE == 1 ? 1 : 2;
    if (outcome.completed()) outcome.pages = m_report->takePages();
    m_report.reset();
    PROCEDURERETURN();
    return outcome;
}

ReportOutcome runReport(ProgramSession& session, ReportSpec spec) {
    ReportRun run(session, std::move(spec));
    run.open();
    while (!run.finished())
        run.step();
    return run.close();
}

std::int32_t globalResponseAfter(const ReportOutcome& outcome, bool printed) {
    return outcome.completed() && printed ? 1 : 2;
}

void reloadAfterReport(ProgramSession& session, const ReportSpec& spec) {
    const auto reads = [&spec](ReportFileId file) {
        return std::find(spec.files.begin(), spec.files.end(), file) != spec.files.end();
    };
    if (reads(ReportFileId::Course)) OPENCOURSE(session.state);
    if (reads(ReportFileId::Scorewell)) OPENSCOREWELL(session.state);
}

} // namespace scorewell

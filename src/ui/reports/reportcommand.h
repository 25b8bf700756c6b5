#pragma once

#include "reports/reportcatalogue.h"
#include "ui/reports/reportpreview.h"

#include <cstdint>

class QWidget;

namespace scorewell {

class ProgramSession;
struct WindowGlobals;

// One report as the Reports menu runs it: the files are opened and the
// first record fetched before any window's loop runs (a stop in the careful
// open then ends the program from the command, never from inside a loop);
// the progress window ticks the run; a completed report is shown in the
// preview, which prints it. Leaves GLOBALRESPONSE (1 only when printed)
// and returns it. The lists are not reloaded here: the caller does that.
std::int32_t runReportWindows(ProgramSession& session, ReportKind kind, PreviewServices services,
                              WindowGlobals& globals, QWidget* parent = nullptr,
                              const ReportInputs& inputs = {});

} // namespace scorewell

#pragma once

#include "common/clock.h"
#include "data/datafiles.h"
#include "data/settings.h"
#include "lists/headlessmainwindow.h"
#include "lists/programstate.h"
#include "lists/windowrelay.h"
#include "messages/lasterror.h"

#include <cstdint>

namespace scorewell {

class MessageService;

// One running program's core: the data files with their buffers and the
// program state (lists, flags, statistics). The desktop program, the
// command line and the reports each work on a session; a window attaches
// to it as the MainWindowPort the routines act on, and until one does the
// routines act on a window that draws nothing.
class ProgramSession {
public:
    ProgramSession(MessageService& messages, Clock clock, Settings settings = Settings());
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // The routines act on `window` from now on; detach it before it goes.
    void attachWindow(MainWindowPort& window) { m_relay.setTarget(window); }
    void detachWindow() { m_relay.setTarget(m_headless); }
    MainWindowPort& window() const { return m_relay.target(); }

private:
    HeadlessMainWindow m_headless;
    WindowRelay m_relay;

public:
    LastError error;
    DataFiles files;
    ProgramState state;

    // SCOREWELL::USED and COURSE::USED: how many running reports rely on
    // each file being open.
    struct UseCounters {
        std::int32_t SCOREWELL = 0;
        std::int32_t COURSE = 0;
    } USED;
};

} // namespace scorewell

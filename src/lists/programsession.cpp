/*
 * Builds a session whose state acts through the relay, aimed first at the headless window.
 */
#include "lists/programsession.h"

namespace scorewell {

ProgramSession::ProgramSession(MessageService& messages, Clock clock, Settings settings)
    : m_relay(m_headless), files(error, messages, std::move(clock), std::move(settings)),
      state(files, m_relay) {}

} // namespace scorewell

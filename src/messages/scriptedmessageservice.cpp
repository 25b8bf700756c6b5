/*
 * Plays back queued button answers oldest first and records each stop before throwing ProgramStop,
 * so the record can still be read after the throw.
 */
#include "messages/scriptedmessageservice.h"

namespace scorewell {

int ScriptedMessageService::message(const MessageRequest& request) {
    m_shown.append(request);
    if (m_answers.empty()) return effectiveDefaultButton(request);
    const int button = m_answers.front();
    m_answers.pop_front();
    return button;
}

void ScriptedMessageService::stop(const QString& text, int exitCode) {
    m_stops.append({text, exitCode});
    throw ProgramStop(text, exitCode);
}

} // namespace scorewell

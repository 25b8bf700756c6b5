#pragma once

#include "messages/messageservice.h"

#include <QList>
#include <QString>

#include <deque>

namespace scorewell {

// A MessageService for tests and for running without windows: it records
// every box and every stop, and answers each box with the next queued
// button value, or with the box's default button when the queue is empty.
class ScriptedMessageService : public MessageService {
public:
    struct Stop {
        QString text;
        int exitCode = 0;
    };

    int message(const MessageRequest& request) override;
    [[noreturn]] void stop(const QString& text, int exitCode) override;

    // Queues the answer to a coming box.
    void answer(int button) { m_answers.push_back(button); }

    const QList<MessageRequest>& shown() const { return m_shown; }
    const QList<Stop>& stops() const { return m_stops; }
    void clearRecord() {
        m_shown.clear();
        m_stops.clear();
    }

private:
    std::deque<int> m_answers;
    QList<MessageRequest> m_shown;
    QList<Stop> m_stops;
};

} // namespace scorewell

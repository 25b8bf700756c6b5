#pragma once

#include "messages/messageservice.h"

#include <QPointer>
#include <QWidget>

namespace scorewell {

// The message boxes and stop service of the desktop program. Boxes are
// modal to the window that is active when they open (or to the parent given
// here when no window is).
class QtMessageService final : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }

    int message(const MessageRequest& request) override;
    // Shows the "Halt" box and throws ProgramStop once it is closed.
    [[noreturn]] void stop(const QString& text, int exitCode) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> m_parent;
};

} // namespace scorewell

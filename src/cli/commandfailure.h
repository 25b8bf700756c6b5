#pragma once

#include <QString>

#include <stdexcept>

namespace scorewell::cli {

// A command that cannot be carried out: the file concerned and the reason,
// shown as one line on stderr; the program exits with 1.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(const QString& file, const QString& reason)
        : std::runtime_error(reason.toStdString()), m_message(file + QStringLiteral(": ") + reason) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A command line that names no command, an unknown option or the wrong
// arguments; the program exits with 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace scorewell::cli

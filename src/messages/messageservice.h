#pragma once

#include <QString>

#include <stdexcept>

namespace scorewell {

enum class MessageIcon { None, Exclamation, Question, Stop };

// Button values; a box's buttons are a sum of them and its result is one.
enum MessageButton : int {
    ButtonOk = 1,
    ButtonYes = 2,
    ButtonNo = 4,
    ButtonAbort = 8,
    ButtonRetry = 16,
    ButtonIgnore = 32,
    ButtonCancel = 64,
    ButtonHelp = 128,
};

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    int buttons = ButtonOk;
    int defaultButton = ButtonOk;
};

// Order in which a box shows its buttons, lowest value first.
inline constexpr int ButtonOrder[] = {ButtonOk,    ButtonYes,    ButtonNo,     ButtonAbort,
                                      ButtonRetry, ButtonIgnore, ButtonCancel, ButtonHelp};

// The button that has the focus when the box opens: the requested default
// when the box shows it, otherwise the first button shown (0 when none).
int effectiveDefaultButton(const MessageRequest& request);

// Thrown by the stop service after its box is closed; the program's entry
// point catches it, closes the files and exits with the code. Tests catch it
// to observe a stop.
class ProgramStop : public std::runtime_error {
public:
    ProgramStop(const QString& text, int exitCode)
        : std::runtime_error(text.toStdString()), m_text(text), m_exitCode(exitCode) {}
    const QString& text() const { return m_text; }
    int exitCode() const { return m_exitCode; }

private:
    QString m_text;
    int m_exitCode;
};

// Message boxes and the stop service. The desktop program installs the Qt
// implementation; tests install ScriptedMessageService.
class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal box and returns the value of the button pressed.
    virtual int message(const MessageRequest& request) = 0;
    // Shows text in a box titled "Halt" with the stop icon and one OK
    // button, then throws ProgramStop. Never returns.
    [[noreturn]] virtual void stop(const QString& text, int exitCode) = 0;
};

} // namespace scorewell

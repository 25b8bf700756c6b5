#pragma once

#include "messages/messageservice.h"

#include <QDialog>

#include <map>

class QPushButton;

namespace scorewell {

// The modal message box: icon, wrapped text and the requested buttons in
// their fixed order. The frame has no close control; Escape presses Cancel
// when the box shows it and does nothing otherwise. exec() returns the value
// of the button pressed.
class MessageBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageBoxDialog(const MessageRequest& request, QWidget* parent = nullptr);

    // The label of a button value ("OK", "&Yes", ...).
    static QString buttonLabel(int button);
    // The object name of a button value's push button ("ButtonOk", ...).
    static QString buttonName(int button);

    QPushButton* button(int value) const;
    int defaultButton() const { return m_default; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void press(int value);

    std::map<int, QPushButton*> m_buttons;
    int m_default = 0;
    bool m_answered = false;
};

} // namespace scorewell

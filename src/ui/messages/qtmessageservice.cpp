/*
 * Shows message boxes over the window in use and turns a stop request into a box followed by an
 * exception.
 */
#include "ui/messages/qtmessageservice.h"

#include "ui/messages/messageboxdialog.h"

#include <QApplication>

namespace scorewell {

QWidget* QtMessageService::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // The QPointer reads as null once its widget is destroyed, so the box then opens without a
    // parent.
    return m_parent.data();
}

int QtMessageService::message(const MessageRequest& request) {
    MessageBoxDialog box(request, owner());
    return box.exec();
}

void QtMessageService::stop(const QString& text, int exitCode) {
    MessageRequest request;
    request.text = text;
    request.title = QStringLiteral("Halt");
    request.icon = MessageIcon::Stop;
    request.buttons = ButtonOk;
    request.defaultButton = ButtonOk;
    message(request);
    throw ProgramStop(text, exitCode);
}

} // namespace scorewell

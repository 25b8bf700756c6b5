/*
 * Turns a message request into a modal box and returns the value of the button pressed. The
 * constructor corrects the button mask, works out the default button and creates one push button
 * for each requested value. Every answer, whether a click, Escape or a close request, goes through
 * press(), which marks the box as answered before ending it. Until then closeEvent() refuses to
 * close the box directly and leaves the decision to reject().
 */
#include "ui/messages/messageboxdialog.h"

#include "gui/fontmap.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace scorewell {

namespace {

QStyle::StandardPixmap iconPixmap(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Stop:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None ends up here, but the constructor asks for no pixmap in that case.
    return QStyle::SP_CustomBase;
}

} // namespace

// An unknown value yields an empty label. The '&' marks the access key, so OK and Cancel have
// none; they are reached through the default button and Escape.
QString MessageBoxDialog::buttonLabel(int button) {
    switch (button) {
    case ButtonOk:
        return QStringLiteral("OK");
    case ButtonYes:
        return QStringLiteral("&Yes");
    case ButtonNo:
        return QStringLiteral("&No");
    case ButtonAbort:
        return QStringLiteral("&Abort");
    case ButtonRetry:
        return QStringLiteral("&Retry");
    case ButtonIgnore:
        return QStringLiteral("&Ignore");
    case ButtonCancel:
        return QStringLiteral("Cancel");
    case ButtonHelp:
        return QStringLiteral("&Help");
    default:
        return {};
    }
}

QString MessageBoxDialog::buttonName(int button) {
    switch (button) {
    case ButtonOk:
        return QStringLiteral("ButtonOk");
    case ButtonYes:
        return QStringLiteral("ButtonYes");
    case ButtonNo:
        return QStringLiteral("ButtonNo");
    case ButtonAbort:
        return QStringLiteral("ButtonAbort");
    case ButtonRetry:
        return QStringLiteral("ButtonRetry");
    case ButtonIgnore:
        return QStringLiteral("ButtonIgnore");
    case ButtonCancel:
        return QStringLiteral("ButtonCancel");
    case ButtonHelp:
        return QStringLiteral("ButtonHelp");
    default:
        return {};
    }
}

MessageBoxDialog::MessageBoxDialog(const MessageRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MESSAGEBOX"));
    setWindowTitle(request.title);
    setFont(mappedFont(FontFace::SansSerif, 9));
    setModal(true);

    // A box without any known button could never be closed; it gets OK.
    MessageRequest shown = request;
    // Bits above the low byte are dropped before the test for zero: a mask of 0x100 becomes 0 and
    // then ButtonOk. The work is done on a copy because the request is const.
    shown.buttons &= 0xFF;
    if (shown.buttons == 0) shown.buttons = ButtonOk;
    // The default is worked out from the corrected mask, so it takes account of an OK button added
    // above.
    m_default = effectiveDefaultButton(shown);

    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    if (request.icon != MessageIcon::None) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("MessageIcon"));
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(
            style()->standardIcon(iconPixmap(request.icon), nullptr, this).pixmap(extent, extent));
        icon->setAlignment(Qt::AlignTop);
        body->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("MessageText"));
    text->setTextFormat(Qt::PlainText);
    text->setText(request.text);
    text->setWordWrap(true);
    // Short texts still get 240 pixels, and long ones wrap at 420 instead of widening the box.
    text->setMinimumWidth(240);
    text->setMaximumWidth(420);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    body->addWidget(text);
    body->addStretch();
    layout->addLayout(body);
    layout->addSpacing(8);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int value : ButtonOrder) {
        // ButtonOrder alone sets the sequence from left to right; the mask only says which buttons
        // appear.
        if (!(shown.buttons & value)) continue;
        auto* push = new QPushButton(buttonLabel(value), this);
        push->setObjectName(buttonName(value));
        push->setAutoDefault(true);
        push->setMinimumWidth(80);
        connect(push, &QPushButton::clicked, this, [this, value] { press(value); });
        m_buttons[value] = push;
        row->addWidget(push);
    }
    row->addStretch();
    layout->addLayout(row);
    // The dialog is held at its layout's size hint, so it follows the wrapped text and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (QPushButton* push = button(m_default)) push->setDefault(true);
}

QPushButton* MessageBoxDialog::button(int value) const {
    const auto it = m_buttons.find(value);
    return it == m_buttons.end() ? nullptr : it->second;
}

void MessageBoxDialog::press(int value) {
    // The flag has to be set before done(): a close event that arrives while the dialog is ending
    // is then accepted instead of being turned into another reject().
    m_answered = true;
    done(value);
}

void MessageBoxDialog::reject() {
    // QDialog calls this for Escape. The base version is not called, since it would end the box
    // with 0, which is no button's value; without a Cancel button the box stays open.
    if (button(ButtonCancel)) press(ButtonCancel);
}

void MessageBoxDialog::closeEvent(QCloseEvent* event) {
    if (m_answered) {
        event->accept();
        return;
    }
    // An unanswered close request is refused first and then treated like Escape, so it ends the
    // box only if Cancel is shown.
    event->ignore();
    reject();
}

void MessageBoxDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QPushButton* push = button(m_default)) push->setFocus(Qt::OtherFocusReason);
}

} // namespace scorewell

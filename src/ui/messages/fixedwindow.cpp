/*
 * Builds fixed-layout dialogs from a definition and runs them modally. The constructor creates the
 * labels and buttons, and each button ends the dialog with its own number, which exec() hands back
 * to the run helpers. The button map is ordered by number, so it decides both the default button
 * and the one focused on showing.
 */
#include "ui/messages/fixedwindow.h"

#include "gui/builtinresources.h"
#include "ui/kit/textcolour.h"
#include "ui/kit/windowplacement.h"

#include <QLabel>
#include <QPushButton>

namespace scorewell {

namespace {

QString withoutAccessMark(QString text) {
    return text.remove(u'&');
}

} // namespace

FixedWindow::FixedWindow(const FixedWindowDefinition& definition, QWidget* parent)
    : QDialog(parent, frameFlags(definition.frame)),
      m_units(setUpWindow(
          *this,
          {definition.name, definition.title, {}, definition.width, definition.height, definition.font})) {

    int textNumber = 0;
    for (const auto& text : definition.texts) {
        auto* label = new QLabel(text.text, this);
        label->setObjectName(QStringLiteral("STRING%1").arg(++textNumber));
        label->setTextFormat(Qt::PlainText);
        if (text.font) label->setFont(*text.font);
        if (text.colour.isValid()) setTextColour(*label, text.colour);
        // The definition gives a text no size, so the label takes its own from its content; this
        // has to follow setFont().
        label->adjustSize();
        label->move(m_units.point(text.x, text.y));
    }
    for (const auto& spec : definition.buttons) {
        auto* push = new QPushButton(spec.text, this);
        push->setObjectName(withoutAccessMark(spec.text));
        m_units.place(*push, spec.x, spec.y, spec.width, spec.height);
        // The handler keeps a copy of the number, so the definition need not outlive the
        // constructor.
        const int number = spec.number;
        connect(push, &QPushButton::clicked, this, [this, number] { done(number); });
        m_buttons[number] = push;
    }
    // The lowest number wins, not the first in the definition: with buttons 3 and 4, button 3
    // becomes the default.
    if (QPushButton* first = firstButton()) first->setDefault(true);
}

QPushButton* FixedWindow::button(int number) const {
    const auto it = m_buttons.find(number);
    return it == m_buttons.end() ? nullptr : it->second;
}

QPushButton* FixedWindow::firstButton() const {
    return m_buttons.empty() ? nullptr : m_buttons.begin()->second;
}

void FixedWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Control 1 gets the focus when the window opens; a text cannot hold
    // it, so it passes to the first button.
    if (QPushButton* first = firstButton()) first->setFocus(Qt::OtherFocusReason);
}

int runSkeletonWindow(QDialog& window, WindowGlobals& globals) {
    globals.GLOBALREQUEST = 0;
    globals.GLOBALRESPONSE = 0;
    centreOnScreen(window);
    const int pressed = window.exec();
    // This is 2 whichever button ended the window; callers tell the buttons apart by the return
    // value.
    globals.GLOBALRESPONSE = 2;
    return pressed;
}

void runPlainNotice(FixedWindow& window) {
    window.setWindowIcon(builtinIcon(u"ghole.ico"));
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell

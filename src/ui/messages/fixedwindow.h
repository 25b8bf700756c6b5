#pragma once

#include "ui/kit/dialogunits.h"
#include "ui/kit/windowsetup.h"
#include "ui/messages/windowglobals.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace scorewell {

// A small window laid out from a static definition, all positions in the
// dialog units of the window font.
struct FixedWindowDefinition {
    struct Text {
        QString text;
        double x = 0;
        double y = 0;
        std::optional<QFont> font; // the window font when empty
        QColor colour;             // the default text colour when invalid
    };
    struct Button {
        int number = 0; // the control number the procedure acts on
        QString text;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    QString name; // object name of the window: the procedure's name
    QString title;
    double width = 0;
    double height = 0;
    WindowFrame frame = WindowFrame::DialogNoSystemMenu;
    QFont font;
    std::vector<Text> texts;
    std::vector<Button> buttons;
};

// The window of a definition. Texts are named "STRING1", "STRING2", ... in
// definition order; buttons by their caption without '&' ("OK", "Cancel").
// exec() returns the number of the button pressed, or 0 for a close request
// (Escape, or the close box where the frame has one).
class FixedWindow : public QDialog {
    Q_OBJECT
public:
    explicit FixedWindow(const FixedWindowDefinition& definition, QWidget* parent = nullptr);

    const DialogUnits& units() const { return m_units; }
    QPushButton* button(int number) const;
    // The button with the lowest control number: it has the focus on opening.
    QPushButton* firstButton() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    DialogUnits m_units;
    std::map<int, QPushButton*> m_buttons;
};

// The common window skeleton: takes the request globals on entry (clearing
// GLOBALREQUEST and GLOBALRESPONSE), runs the window centred on the screen
// and leaves GLOBALRESPONSE at 2. Returns what exec() returned: for a
// FixedWindow the button number, or 0 for a close request.
int runSkeletonWindow(QDialog& window, WindowGlobals& globals);

// The plain notice skeleton: the window carries the icon "ghole.ico" and
// ends on its button 1 or a close request.
void runPlainNotice(FixedWindow& window);

} // namespace scorewell

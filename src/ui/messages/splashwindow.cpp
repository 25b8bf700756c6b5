/*
 * Shows a frameless start-up window that goes away after a timeout or a click. The constructor
 * places everything in dialog units and connects the timer, but the countdown starts only in
 * showEvent(). Timer and mouse handlers both end the window through close(), which lets exec() in
 * the window skeleton return.
 */
#include "ui/messages/splashwindow.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/textcolour.h"
#include "ui/kit/windowsetup.h"
#include "ui/messages/fixedwindow.h"
#include "ui/messages/publisher.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace scorewell {

namespace {

QLabel* text(QWidget* parent, const char* name, const QString& content, const QFont& font, QRect box,
             Qt::Alignment alignment, QColor colour = QColor()) {
    auto* label = new QLabel(content, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment);
    if (colour.isValid()) setTextColour(*label, colour);
    label->setGeometry(box);
    return label;
}

QFrame* panel(QWidget* parent, QRect box, QFrame::Shadow shadow) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setGeometry(box);
    return frame;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent, int timeoutHundredths)
    : QDialog(parent, frameFlags(WindowFrame::None)), m_timer(this), m_timeout(timeoutHundredths) {
    const DialogUnits units = setUpWindow(
        *this, {QStringLiteral("GOLFSPLASH"), QString(), QString(), 204, 94, defaultWindowFont()});

    // The panels are created before the texts and picture they surround, because later siblings
    // are drawn on top.
    panel(this, units.rect(0, 0, 204, 95), QFrame::Raised);
    panel(this, units.rect(7, 6, 191, 83), QFrame::Sunken);
    text(this, "STRING2", QStringLiteral("Scorewell"), mappedFont(FontFace::Arial, 20, Bold | Italic),
         units.rect(90, 18, 105, 22), Qt::AlignCenter, QColor(darkBlueColour));
    auto* image = new ImageControl(this);
    image->setObjectName(QStringLiteral("IMAGE1"));
    image->setBuiltinPicture(QStringLiteral("flag.gif"));
    image->adjustSize();
    image->move(units.point(10, 8));
    text(this, "STRING3", QStringLiteral("Version ") + Publisher::version(),
         mappedFont(FontFace::Arial, 8, Bold), units.rect(122, 43, 49, 11), Qt::AlignLeft | Qt::AlignVCenter);
    panel(this, units.rect(12, 59, 182, 12), QFrame::Sunken);
    // font() is read after setUpWindow() has been given the window font, so the order of these
    // calls matters.
    text(this, "STRING1", Publisher::noticeLine(), font(), units.rect(11, 74, 182, 12), Qt::AlignCenter);

    connect(&m_timer, &WindowTimer::tick, this, [this] {
        // The period is set to 0 before closing, so the handler acts on the first tick only.
        m_timer.setPeriod(0);
        close();
    });
}

void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Counting from here gives the full time on screen however long construction took; 500
    // hundredths are five seconds.
    m_timer.setPeriod(m_timeout);
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // Plain labels and panels ignore mouse presses, so a click on them reaches the window as well.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        close();
        return;
    }
    QDialog::mousePressEvent(event);
}

void SplashWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        close();
        return;
    }
    // For other buttons Qt's default handler passes the event to mousePressEvent(), so a right
    // double-click closes the window too.
    QDialog::mouseDoubleClickEvent(event);
}

void GOLFSPLASH(QWidget* parent, WindowGlobals& globals) {
    SplashWindow window(parent);
    // How the splash ended does not matter, so the result is ignored.
    runSkeletonWindow(window, globals);
}

} // namespace scorewell

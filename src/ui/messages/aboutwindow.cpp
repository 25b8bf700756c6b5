/*
 * Builds the modal About dialog: a framed area with version, logo, publisher and notice, a flat
 * button that acts as a web link, and an OK button below. The publisher's texts come from
 * Publisher, and the link is opened through the RunService the caller lends.
 */
#include "ui/messages/aboutwindow.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/runservice.h"
#include "ui/kit/textcolour.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"
#include "ui/messages/publisher.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace scorewell {

namespace {

// The size fits the font in force at this moment; a caller that sets another font afterwards must
// adjust the size again, as the heading does. The top left corner stays put.
QLabel* textAt(QWidget& parent, const DialogUnits& units, const QString& name, const QString& content,
               double x, double y) {
    auto* label = new QLabel(content, &parent);
    label->setObjectName(name);
    label->adjustSize();
    label->move(units.point(x, y));
    return label;
}

} // namespace

AboutWindow::AboutWindow(RunService& run, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)) {
    const DialogUnits units =
        setUpWindow(*this, {QStringLiteral("ABOUT"), QStringLiteral("About Scorewell"),
                            QStringLiteral("ghole.ico"), 240, 160, defaultWindowFont()});

    // Made first, so that the texts and the logo, its siblings, are stacked above it.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    units.place(*frame, 5, 5, 230, 132);

    QLabel* heading = textAt(*this, units, QStringLiteral("STRING12"),
                             QStringLiteral("Scorewell Version ") + Publisher::version(), 50, 12);
    heading->setFont(mappedFont(FontFace::SansSerif, 14, Bold));
    setTextColour(*heading, QColor(darkBlueColour));
    heading->adjustSize();

    textAt(*this, units, QStringLiteral("STRING14"), QStringLiteral("Written by:"), 129, 48);
    auto* logo = new ImageControl(this);
    logo->setObjectName(QStringLiteral("LOGO"));
    logo->setBuiltinPicture(QStringLiteral("logo.png"));
    // Sized after the picture is set, as the size is to follow from it.
    logo->adjustSize();
    logo->move(units.point(15, 35));
    textAt(*this, units, QStringLiteral("PUBLISHER"), Publisher::name(), 129, 60);

    auto* link = new QPushButton(Publisher::webAddressText(), this);
    link->setObjectName(QStringLiteral("LINK"));
    link->setFlat(true);
    // In a dialog push buttons are auto-default, so with the focus on the link Enter would open
    // the address. Switched off, Enter goes to OK.
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(mappedFont(FontFace::SansSerif, 12, Bold));
    setTextColour(*link, QColor(Qt::red));
    units.place(*link, 53, 110, 150, 13);
    // The service is captured by reference and must outlive the window. The dialog stays open
    // after a click.
    connect(link, &QPushButton::clicked, this, [&run] { run.openAddress(Publisher::webAddress()); });

    textAt(*this, units, QStringLiteral("NOTICE"), Publisher::noticeLine(), 56, 123);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    units.place(*ok, 105, 142, 30, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ABOUTSCOREWELL(QWidget* parent, RunService& run) {
    AboutWindow window(run, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell

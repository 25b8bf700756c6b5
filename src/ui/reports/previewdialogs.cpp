/*
 * Shows the preview's two small modal dialogs, which differ in how the answer gets back.
 * PREVIEW_JUMPTOPAGE() returns a number and gives the old page back unless the dialog was
 * accepted; PREVIEW_SELECTDISPLAY() writes into the caller's variables while it is open. Both
 * build their number boxes with spinBox() and call interpretText() after exec(), because a typed
 * number is not the box's value until the entry is finished.
 */
#include "ui/reports/previewdialogs.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"
#include "ui/reports/boundedspinbox.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <algorithm>

namespace scorewell {

namespace {

QFont previewFont() {
    return mappedFont(FontFace::SansSerif, 8);
}

BoundedSpinBox* spinBox(QWidget& parent, const char* name, int digits, int maximum, int value) {
    auto* box = new BoundedSpinBox(digits, &parent);
    box->setObjectName(QLatin1String(name));
    // The range goes first: a stock spin box stops at 99, so setting 150 before it would leave 99.
    box->setRange(1, maximum);
    box->setValue(value);
    return box;
}

// The dialog has no status bar of its own: the message of the control
// with the focus shows in the status bar of the window below it, until the
// dialog closes.
void showMessagesBelow(QDialog& window, QWidget* below) {
    if (!below) return;
    QObject::connect(&window, &QDialog::finished, below, [below] {
        QStatusTipEvent cleared{QString()};
        QApplication::sendEvent(below, &cleared);
    });
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&window, below](QWidget*, QWidget* now) {
        if (!now || now->window() != &window) return;
        QWidget* control = now;
        // Climbs to the nearest ancestor with a tip. The climb ends at the dialog at the latest,
        // since the focused widget belongs to it, so control never becomes null.
        while (control != &window && control->statusTip().isEmpty())
            control = control->parentWidget();
        QStatusTipEvent tip(control->statusTip());
        QApplication::sendEvent(below, &tip);
    });
}

} // namespace

std::int32_t PREVIEW_JUMPTOPAGE(std::int32_t currentPage, std::int32_t totalPages, QWidget* parent) {
    QDialog window(parent, frameFlags(WindowFrame::SingleWithSystemMenu));
    const DialogUnits units = setUpWindow(window, {QStringLiteral("PREVIEW:JUMPTOPAGE"),
                                                   QStringLiteral("Jump to a Report Page"),
                                                   {},
                                                   181,
                                                   26,
                                                   previewFont()});
    auto* prompt = new QLabel(QStringLiteral("&Page:"), &window);
    units.move(*prompt, 5, 8);
    // A report without pages still gets the valid range 1 to 1, and a current page outside the
    // range is shown as the nearest bound.
    auto* page = spinBox(window, "JUMPPAGE", 5, std::max(1, totalPages), currentPage);
    page->setStatusTip(QStringLiteral("Select a page of the report"));
    page->setToolTip(page->statusTip());
    units.place(*page, 30, 7, 50, 12);
    prompt->setBuddy(page);

    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setStatusTip(QStringLiteral("Jump to the selected page"));
    ok->setToolTip(ok->statusTip());
    units.place(*ok, 89, 7, 40, 12);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    cancel->setStatusTip(QStringLiteral("Cancel this selection"));
    cancel->setToolTip(cancel->statusTip());
    units.place(*cancel, 134, 7, 40, 12);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);

    // Connected before the box takes the focus, so its message appears as soon as the dialog is
    // active.
    showMessagesBelow(window, parent);
    page->setFocus();
    page->selectAll();
    centreOnScreen(window);
    if (window.exec() != QDialog::Accepted) return currentPage;
    page->interpretText(); // a value typed and not yet taken counts
    // With 10 pages, a typed 25 fails the range test in validate(), fixup() makes it 10, and 10 is
    // returned.
    return page->value();
}

void PREVIEW_SELECTDISPLAY(std::int32_t& pagesAcross, std::int32_t& pagesDown, QWidget* parent) {
    QDialog window(parent, frameFlags(WindowFrame::SingleWithSystemMenu));
    const DialogUnits units = setUpWindow(window, {QStringLiteral("PREVIEW:SELECTDISPLAY"),
                                                   QStringLiteral("Change the Report Display"),
                                                   {},
                                                   141,
                                                   64,
                                                   previewFont()});
    auto* pages = new QGroupBox(QStringLiteral("Pages Displayed"), &window);
    units.place(*pages, 3, 2, 135, 43);
    // The frames are siblings of the number boxes, not their parents, so all positions count from
    // the window's corner. The number boxes are made later and so lie above the frames.
    const auto group = [&](const char* caption, double x) {
        auto* box = new QGroupBox(QLatin1String(caption), &window);
        units.place(*box, x, 10, 62, 32);
        return box;
    };
    group("Across", 7);
    group("Down", 72);
    // The value is set before valueChanged is connected: a start value of 12 shows as 10, but the
    // caller keeps 12 until the box changes.
    auto* across = spinBox(window, "PAGESACROSS", 2, 10, pagesAcross);
    units.place(*across, 13, 22, 50, 12);
    auto* down = spinBox(window, "PAGESDOWN", 2, 10, pagesDown);
    units.place(*down, 79, 22, 50, 12);
    // The boxes edit the caller's values directly.
    QObject::connect(across, &QSpinBox::valueChanged, &window, [&pagesAcross](int v) { pagesAcross = v; });
    QObject::connect(down, &QSpinBox::valueChanged, &window, [&pagesDown](int v) { pagesDown = v; });

    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    units.place(*ok, 98, 47, 40, 14);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);

    across->setFocus();
    centreOnScreen(window);
    window.exec();
    // The connections still stand here, so a number typed but not yet taken reaches the caller
    // through valueChanged.
    across->interpretText();
    down->interpretText();
}

} // namespace scorewell

/*
 * Edits a round's PCC and its handicap exclusion in a small modal dialog, without touching the
 * round itself. The PCC field writes to m_pcc whenever its text is stored, while the check box is
 * read on request. Since m_pcc can change before the dialog closes, callers should take the
 * results only after Accepted, while the window still exists.
 */
#include "ui/round/roundhandicapwindow.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/picturelineedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace scorewell {

namespace {

// Used both in the hint text and in the parse below, so what the golfer is told and what is
// accepted stay in step.
constexpr int LowestPcc = -1;
constexpr int HighestPcc = 3;

} // namespace

RoundHandicapWindow::RoundHandicapWindow(std::int8_t pcc, bool notForHandicap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_pcc(pcc) {
    setObjectName(QStringLiteral("ROUNDHANDICAP"));
    setWindowTitle(QStringLiteral("Handicap Scoring"));
    setFont(mappedFont(FontFace::SansSerif, 8));
    setModal(true);
    const DialogUnits units(font());
    setFixedSize(units.size(170, 76));

    auto* caption = new QLabel(QStringLiteral("Playing conditions (PCC):"), this);
    caption->adjustSize();
    units.move(*caption, 10, 11);
    auto* field = new PictureLineEdit(u"n-2", this);
    field->setObjectName(QStringLiteral("GLF:PCC"));
    field->setAccepts(
        QStringLiteral("A whole number of strokes from %1 to %2.").arg(LowestPcc).arg(HighestPcc));
    field->bind([field, this] { return field->picture().format(static_cast<long long>(m_pcc)); },
                [field, this](const QString& typed) {
                    const auto value = field->picture().parseWhole(typed, Picture::Fractions::Truncate,
                                                                   LowestPcc, HighestPcc);
                    // Returning false refuses the text and leaves m_pcc as it was: 4 is outside -1
                    // to 3 and is not stored.
                    if (!value) return false;
                    // The cast loses nothing, because the parse was limited to a range that fits a
                    // signed byte.
                    m_pcc = static_cast<std::int8_t>(*value);
                    return true;
                });
    units.place(*field, 120, 10, 20, 10);

    m_notForHandicap = new QCheckBox(QStringLiteral("Not for handicap"), this);
    m_notForHandicap->setObjectName(QStringLiteral("GLF:NOTFORHANDICAP"));
    m_notForHandicap->setToolTip(QStringLiteral("Keep this round out of the Handicap Index"));
    m_notForHandicap->setChecked(notForHandicap);
    units.place(*m_notForHandicap, 10, 28, 140, 10);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("HANDICAPOK"));
    // As the default button, OK also answers Return pressed in the PCC field.
    ok->setDefault(true);
    units.place(*ok, 56, 54, 50, 14);
    connect(ok, &QPushButton::clicked, this, &RoundHandicapWindow::okPressed);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("HANDICAPCANCEL"));
    units.place(*cancel, 112, 54, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool RoundHandicapWindow::notForHandicap() const {
    return m_notForHandicap->isChecked();
}

void RoundHandicapWindow::okPressed() {
    // Return can press OK while the field still has the focus and unstored text, so the text is
    // committed first. If it is refused, the dialog stays open.
    if (PictureLineEdit::commitAll(*this)) accept();
}

} // namespace scorewell

#include "ui/messages/photoviewer.h"

#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"

#include <QPushButton>

#include <algorithm>

namespace scorewell {

PhotoViewer::PhotoViewer(std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF, QWidget* parent)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_image(new ImageControl(this)) {
    const DialogUnits units = setUpWindow(*this, {QStringLiteral("GRAPHIC"), QStringLiteral("Display Graphic"),
                                                  QStringLiteral("ghole.ico"), 0, 0, defaultWindowFont()});

    m_image->setObjectName(QStringLiteral("IM"));
    if (GRAPHICNUMBER >= 1 && GRAPHICNUMBER <= 3)
        m_image->setPictureFile(GLF.GRAPHICFILE[GRAPHICNUMBER - 1].str());
    m_image->move(0, 0);
    m_image->resize(m_image->naturalSize());

    const QSize picture = m_image->naturalSize();
    m_iw = std::max(units.unitsX(picture.width()), 100);
    m_ih = std::max(units.unitsY(picture.height()), 60);

    // Whole dialog units may round a pixel or two off the picture; the
    // window never cuts it.
    const QSize inside = units.size(m_iw, m_ih + 30);
    setFixedSize(std::max(inside.width(), picture.width()), std::max(inside.height(), picture.height() + units.y(30)));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    units.place(*ok, m_iw / 2 - 15, m_ih + 8, 30, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void VIEWGRAPHIC(QWidget* parent, std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF) {
    PhotoViewer window(GRAPHICNUMBER, GLF, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell

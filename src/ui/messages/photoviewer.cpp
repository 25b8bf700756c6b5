/*
 * Shows one of a round's photos in a window sized around it, shrinking a photo that is too large
 * for the screen. The constructor loads the picture for the room available, derives the fitted
 * size and from that the window size, which then stays fixed. showFitted() afterwards changes only
 * the image inside the scroll area. The toggle button exists only for a shrunk picture, and its
 * pointer being null tells showFitted() that there is nothing to label.
 */
#include "ui/messages/photoviewer.h"

#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/imageloader.h"
#include "ui/kit/windowplacement.h"
#include "ui/kit/windowsetup.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>

namespace scorewell {

namespace {

// The width in dialog units of the message that refuses a photo.
constexpr int RefusalWidth = 200;

// What a window frame takes around the inside: its title bar and borders.
constexpr QSize frameAllowance(16, 48);

// Without any screen the result is an invalid size, which fittedInto() treats as no limit.
QSize availableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

// The picture's size within `room`, its proportions kept; its own size when it fits.
QSize fittedInto(const QSize& picture, const QSize& room) {
    if (picture.isEmpty() || room.isEmpty() ||
        (picture.width() <= room.width() && picture.height() <= room.height()))
        return picture;
    // A picture of 4000 x 3000 in a room of 1000 x 800 becomes 1000 x 750. A very flat one, 10000
    // x 5, would round to a height of 0, so each side is kept at 1 or more.
    return picture.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

PhotoViewer::PhotoViewer(std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF, QWidget* parent,
                         std::optional<QSize> screenArea)
    : QDialog(parent, frameFlags(WindowFrame::SingleWithSystemMenu)), m_image(new ImageControl),
      m_scroll(new QScrollArea(this)) {
    const DialogUnits units =
        setUpWindow(*this, {QStringLiteral("GRAPHIC"), QStringLiteral("Display Graphic"),
                            QStringLiteral("ghole.ico"), 0, 0, defaultWindowFont()});

    m_image->setObjectName(QStringLiteral("IM"));
    m_scroll->setObjectName(QStringLiteral("IMSCROLL"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area takes ownership of the image, which was created without a parent.
    m_scroll->setWidget(m_image);

    // The 30 dialog units set aside are the strip below the picture that holds the buttons; the
    // same 30 return in the window height below.
    const QSize room = screenArea.value_or(availableArea(*this)) - frameAllowance - QSize(0, units.y(30));
    // Photo numbers count from 1 and the array from 0; the check also keeps the index within 0..2.
    if (GRAPHICNUMBER >= 1 && GRAPHICNUMBER <= 3)
        m_image->setPictureFile(GLF.GRAPHICFILE[GRAPHICNUMBER - 1].str(), room);
    const QSize picture = m_image->naturalSize();
    m_fittedSize = fittedInto(picture, room);
    if (!m_image->refusal().isEmpty()) {
        // The message that refuses the photo, in a few lines.
        const int width = units.x(RefusalWidth);
        m_fittedSize = QSize(width, m_image->heightForWidth(width));
    }
    // The minimum applies to the picture area, not to the picture, so a small photo keeps its size
    // and sits at the top left.
    m_iw = std::max(units.unitsX(m_fittedSize.width()), 100);
    m_ih = std::max(units.unitsY(m_fittedSize.height()), 60);

    // Whole dialog units may round a pixel or two off the picture; the
    // window never cuts it.
    const QSize inside = units.size(m_iw, m_ih + 30);
    const QSize pictureArea(std::max(inside.width(), m_fittedSize.width()),
                            std::max(inside.height() - units.y(30), m_fittedSize.height()));
    setFixedSize(pictureArea + QSize(0, units.y(30)));
    m_scroll->setGeometry(QRect(QPoint(0, 0), pictureArea));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    // At the minimum width of 100 units OK spans 35 to 65 and the toggle button 70 to 100, so both
    // just fit.
    units.place(*ok, m_iw / 2 - 15, m_ih + 8, 30, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (m_image->hasPicture() && m_fittedSize != picture) {
        m_actualSize = new QPushButton(this);
        m_actualSize->setObjectName(QStringLiteral("ACTUALSIZE"));
        units.place(*m_actualSize, m_iw / 2 + 20, m_ih + 8, 30, 14);
        connect(m_actualSize, &QPushButton::clicked, this, [this] { showFitted(!m_fitted); });
        auto* key = new QShortcut(QKeySequence(Qt::Key_Z), this);
        // The key clicks the button, so both ways of switching run the same handler.
        connect(key, &QShortcut::activated, m_actualSize, &QPushButton::click);
    }
    showFitted(m_actualSize != nullptr);
}

void PhotoViewer::showFitted(bool fitted) {
    m_fitted = fitted;
    const QSize largest = ImageLoader::decodedSize(m_image->naturalSize(), {});
    // A new decode is needed only when going to the large view for the first time. Going back to
    // the fitted view keeps the larger decode and lets the label scale it down.
    if (!fitted && m_image->decodedSize() != largest) m_image->decodeWithin({});
    m_image->setScaledContents(fitted);
    // A refusal message keeps the size worked out for its text, whichever view is asked for.
    if (!m_image->refusal().isEmpty())
        m_image->resize(m_fittedSize);
    else
        m_image->resize(fitted ? m_fittedSize : m_image->decodedSize());
    if (m_actualSize) {
        // A photo 8000 pixels wide that is decoded at 2000 gives 25.
        const int percent = int(100.0 * largest.width() / m_image->naturalSize().width());
        m_actualSize->setText(fitted ? QStringLiteral("100 %") : QStringLiteral("Fit"));
        m_actualSize->setToolTip(
            fitted ? (largest == m_image->naturalSize()
                          ? QStringLiteral("Show the photo at its own size (Z)")
                          : QStringLiteral("Show the photo as large as it is kept: %1 % of its own size (Z)")
                                .arg(percent))
                   : QStringLiteral("Fit the photo into the window (Z)"));
    }
}

void VIEWGRAPHIC(QWidget* parent, std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF) {
    PhotoViewer window(GRAPHICNUMBER, GLF, parent);
    centreOnScreen(window);
    window.exec();
}

} // namespace scorewell

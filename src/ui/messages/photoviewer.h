#pragma once

#include "data/records.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QPushButton;
class QScrollArea;

namespace scorewell {

class ImageControl;

// Shows photo 1, 2 or 3 of a round in a window that fits itself around the
// picture: at least 100 x 60 dialog units of picture area, with OK centred
// below it. A missing or unreadable picture, or a photo number outside
// 1..3, leaves the window at that minimum size with only OK.
//
// A picture that fits on the screen is shown unscaled. A larger one (a
// phone's photo) is fitted into the screen's available area with its
// proportions, so the window and its OK stay on the screen; the "100 %"
// button beside OK (or the Z key) then shows it at its own size, scrolled
// inside the same window, and "Fit" fits it again. The picture is decoded
// at the size shown; past the decoded-size limit of ui/kit/photolimits.h
// "100 %" shows it at half, a quarter, ... of its own size, as its tip says.
// A photo past the photo limits shows the message refusing it instead.
class PhotoViewer : public QDialog {
    Q_OBJECT
public:
    // `screenArea` is the room the window may take, its frame included; by
    // default the available area of the screen it opens on.
    PhotoViewer(std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF, QWidget* parent = nullptr,
                std::optional<QSize> screenArea = std::nullopt);

    // The picture area in dialog units after the minimum is applied.
    int IW() const { return m_iw; }
    int IH() const { return m_ih; }
    const ImageControl& image() const { return *m_image; }
    // Whether the picture is shown smaller than its own size.
    bool isFitted() const { return m_fitted; }

private:
    void showFitted(bool fitted);

    ImageControl* m_image;
    QScrollArea* m_scroll;
    QPushButton* m_actualSize = nullptr;
    QSize m_fittedSize;
    bool m_fitted = false;
    int m_iw = 0;
    int m_ih = 0;
};

void VIEWGRAPHIC(QWidget* parent, std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF);

} // namespace scorewell

#pragma once

#include "data/records.h"

#include <QDialog>

#include <cstdint>

namespace scorewell {

class ImageControl;

// Shows photo 1, 2 or 3 of a round unscaled in a window that fits itself
// around the picture: at least 100 x 60 dialog units of picture area, with
// OK centred below it. A missing or unreadable picture, or a photo number
// outside 1..3, leaves the window at that minimum size with only OK.
class PhotoViewer : public QDialog {
    Q_OBJECT
public:
    PhotoViewer(std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF, QWidget* parent = nullptr);

    // The picture area in dialog units after the minimum is applied.
    int IW() const { return m_iw; }
    int IH() const { return m_ih; }
    const ImageControl& image() const { return *m_image; }

private:
    ImageControl* m_image;
    int m_iw = 0;
    int m_ih = 0;
};

void VIEWGRAPHIC(QWidget* parent, std::int16_t GRAPHICNUMBER, const ScorewellRecord& GLF);

} // namespace scorewell

#pragma once

#include "ui/kit/imagecontrol.h"

namespace scorewell {

// The photo box ?GHOLE of the main window: an image control that shows its
// picture centred and, when the picture is larger than the box, reduced
// to fit it with its proportions kept, so the whole photo is seen.
class PhotoBox : public ImageControl {
    Q_OBJECT
public:
    explicit PhotoBox(QWidget* parent = nullptr);

    // The rectangle the picture is drawn in, inside the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace scorewell

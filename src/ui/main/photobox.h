#pragma once

#include "ui/kit/imagecontrol.h"

#include <QThreadPool>

namespace scorewell {

// The photo box ?GHOLE of the main window: an image control that shows its
// picture centred and, when the picture is larger than the box, reduced
// to fit it with its proportions kept, so the whole photo is seen.
//
// Its size is known from the photo's header at once; the photo itself is
// decoded on a worker thread at the size the box shows it, and never before
// the box has been painted once, so the window appears without waiting for
// it. Until it arrives the box shows a plain placeholder.
class PhotoBox : public ImageControl {
    Q_OBJECT
public:
    explicit PhotoBox(QWidget* parent = nullptr);
    ~PhotoBox() override;

    // The rectangle the picture is drawn in, inside the box.
    QRect pictureRect() const;
    // Whether a picture file is still being decoded.
    bool isLoading() const { return m_loading; }

protected:
    void decodePicture(QSize within) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize wantedSize() const;
    void startDecoding();
    void decoded(int generation, QImage image);

    QThreadPool m_workers;
    int m_generation = 0;
    bool m_loading = false;
    bool m_started = false;
    bool m_painted = false;
};

} // namespace scorewell

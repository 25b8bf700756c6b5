/*
 * Fits a picture into its box and has it decoded away from the window's thread. A request only
 * marks the picture as loading; the decode begins from a zero timer once the box has been painted,
 * runs on the box's own thread pool and returns through a queued call. Each request raises a
 * generation number, which the result carries back, so that a late picture can be told from the
 * one wanted now.
 */
#include "ui/main/photobox.h"

#include "ui/kit/imageloader.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace scorewell {

PhotoBox::PhotoBox(QWidget* parent) : ImageControl(parent) {
    setCentred(true);
    m_workers.setMaxThreadCount(1);
}

PhotoBox::~PhotoBox() {
    // A decode still running would hand its picture to a box that is gone.
    m_workers.clear();
    // clear() drops only decodes that have not begun; one already running has to be waited for.
    m_workers.waitForDone();
}

QRect PhotoBox::pictureRect() const {
    const QSize natural = naturalSize();
    if (natural.isEmpty()) return {};
    const QRect box = contentsRect();
    QSize shown = natural;
    // A 4000 x 3000 picture in a 400 x 400 box is shown at 400 x 300; one that already fits keeps
    // its own size.
    if (shown.width() > box.width() || shown.height() > box.height())
        shown.scale(box.size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(0, 0), shown);
    rect.moveCenter(box.center());
    return rect;
}

QSize PhotoBox::wantedSize() const {
    // Counted in device pixels: 400 x 300 at a ratio of 1.5 asks for 600 x 450.
    return (QSizeF(pictureRect().size()) * devicePixelRatioF()).toSize();
}

void PhotoBox::decodePicture(QSize) {
    // Makes the result of any earlier decode stale.
    ++m_generation;
    m_loading = true;
    m_started = false;
    clearDecoded();
    update();
    if (m_painted) QTimer::singleShot(0, this, &PhotoBox::startDecoding);
}

void PhotoBox::startDecoding() {
    // A box without room waits until it is given some and painted.
    if (!m_loading || m_started || wantedSize().isEmpty()) return;
    m_started = true;
    // Taken here, so the worker reads copies and not members that may change meanwhile.
    const int generation = m_generation;
    const QString path = pictureName();
    const QSize within = wantedSize();
    // The box outlives the decode: its destructor waits for it.
    m_workers.start([this, generation, path, within] {
        const QImage image = ImageLoader::decodeFile(path, within);
        QMetaObject::invokeMethod(
            this, [this, generation, image] { decoded(generation, image); }, Qt::QueuedConnection);
    });
}

void PhotoBox::decoded(int generation, QImage image) {
    if (generation != m_generation) return;
    m_loading = false;
    showDecoded(std::move(image));
    update();
}

void PhotoBox::paintEvent(QPaintEvent*) {
    m_painted = true;
    // Several paints may queue this before it runs; m_started lets the first one through.
    if (m_loading && !m_started) QTimer::singleShot(0, this, &PhotoBox::startDecoding);
    QPainter painter(this);
    if (!refusal().isEmpty()) {
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, refusal());
        return;
    }
    if (m_loading) {
        painter.fillRect(pictureRect(), palette().midlight());
        return;
    }
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), picture);
}

void PhotoBox::resizeEvent(QResizeEvent* event) {
    ImageControl::resizeEvent(event);
    // Grown past what was decoded: decode it again at the new size.
    if (!hasPicture() || isBuiltin() || m_loading || wantedSize().isEmpty()) return;
    const QSize wanted = ImageLoader::decodedSize(naturalSize(), wantedSize());
    // One pixel of slack keeps a rounding difference from causing another decode.
    if ((wanted.width() > decodedSize().width() + 1 || wanted.height() > decodedSize().height() + 1))
        decodePicture(wanted);
}

} // namespace scorewell

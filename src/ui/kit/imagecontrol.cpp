/*
 * Shows one picture, from a file or built in, or the text that refuses a file. For a file, the
 * header first supplies the natural size and any refusal; if that size is not empty,
 * decodePicture() then makes the pixels and hands them to showDecoded().
 */
#include "ui/kit/imagecontrol.h"

#include "ui/kit/imageloader.h"

#include <QPixmap>

namespace scorewell {

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool ImageControl::setPictureFile(const QString& path, QSize within) {
    m_name = path;
    m_builtin = false;
    const PhotoHeader header = ImageLoader::readHeader(path);
    m_natural = header.size;
    m_refusal = header.refusal;
    // Not showDecoded({}), which would also reset the natural size just read. It precedes
    // showRefusal() because setting a label's pixmap clears its text.
    clearDecoded();
    showRefusal();
    if (hasPicture()) decodePicture(within);
    // Asked again after decoding: a null image has reset the natural size, so a good header with
    // unreadable pixels returns false.
    return hasPicture();
}

bool ImageControl::setBuiltinPicture(const QString& name) {
    m_name = name;
    m_builtin = true;
    m_refusal.clear();
    showRefusal();
    const QImage image = ImageLoader::loadBuiltin(name);
    m_natural = image.size();
    showDecoded(image);
    return hasPicture();
}

void ImageControl::clearPicture() {
    m_name.clear();
    m_builtin = false;
    m_refusal.clear();
    showRefusal();
    m_natural = {};
    showDecoded({});
}

void ImageControl::decodeWithin(QSize within) {
    // A built-in picture's name is not a file path, so it is not decoded again.
    if (hasPicture() && !m_builtin) decodePicture(within);
}

void ImageControl::setCentred(bool centred) {
    m_centred = centred;
    setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void ImageControl::decodePicture(QSize within) {
    showDecoded(ImageLoader::decodeFile(m_name, within));
}

void ImageControl::showDecoded(QImage image) {
    m_image = std::move(image);
    if (m_image.isNull()) {
        m_natural = {};
        setPixmap(QPixmap());
    } else {
        setPixmap(QPixmap::fromImage(m_image));
    }
}

void ImageControl::clearDecoded() {
    m_image = QImage();
    setPixmap(QPixmap());
}

void ImageControl::showRefusal() {
    setWordWrap(!m_refusal.isEmpty());
    setText(m_refusal);
    setToolTip(m_refusal.isEmpty() ? QString() : m_name.trimmed());
}

} // namespace scorewell

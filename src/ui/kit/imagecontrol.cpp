#include "ui/kit/imagecontrol.h"

#include "ui/kit/imageloader.h"

#include <QPixmap>

namespace scorewell {

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool ImageControl::setPictureFile(const QString& path) {
    m_name = path;
    m_builtin = false;
    return display(ImageLoader::loadFile(path));
}

bool ImageControl::setBuiltinPicture(const QString& name) {
    m_name = name;
    m_builtin = true;
    return display(ImageLoader::loadBuiltin(name));
}

void ImageControl::clearPicture() {
    m_name.clear();
    m_builtin = false;
    display({});
}

void ImageControl::setCentred(bool centred) {
    m_centred = centred;
    setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

bool ImageControl::display(QImage image) {
    m_image = std::move(image);
    if (m_image.isNull())
        setPixmap(QPixmap());
    else
        setPixmap(QPixmap::fromImage(m_image));
    return !m_image.isNull();
}

} // namespace scorewell

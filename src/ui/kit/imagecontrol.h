#pragma once

#include <QLabel>
#include <QString>

namespace scorewell {

// An image control: shows a picture file or a built-in picture unscaled.
// adjustSize() gives it the picture's natural size; in a smaller box the
// picture is clipped, from the top left or centred.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Both return whether a picture could be shown; the control is empty
    // otherwise. The name is kept either way (the control's text).
    bool setPictureFile(const QString& path);
    bool setBuiltinPicture(const QString& name);
    void clearPicture();

    const QString& pictureName() const { return m_name; }
    bool isBuiltin() const { return m_builtin; }
    bool hasPicture() const { return !m_image.isNull(); }
    // The picture's own size in pixels (0 x 0 without a picture).
    QSize naturalSize() const { return m_image.size(); }

    void setCentred(bool centred);
    bool isCentred() const { return m_centred; }

private:
    bool display(QImage image);

    QString m_name;
    QImage m_image;
    bool m_builtin = false;
    bool m_centred = false;
};

} // namespace scorewell

#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

namespace scorewell {

// An image control: shows a picture file or a built-in picture unscaled.
// adjustSize() gives it the picture's natural size; in a smaller box the
// picture is clipped, from the top left or centred. A photo past the photo
// limits shows the message that refuses it instead, which names its file.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Both return whether a picture can be shown; the control is empty
    // otherwise. The name is kept either way (the control's text). A
    // picture file is decoded reduced to fit `within` when that is given.
    bool setPictureFile(const QString& path, QSize within = {});
    bool setBuiltinPicture(const QString& name);
    void clearPicture();
    // Decodes the picture file again, reduced to fit `within` (as large as
    // the decoded-size limit lets it be when empty).
    void decodeWithin(QSize within);

    const QString& pictureName() const { return m_name; }
    bool isBuiltin() const { return m_builtin; }
    bool hasPicture() const { return !m_natural.isEmpty(); }
    // The picture's own size in pixels (0 x 0 without a picture), known from
    // its header before it is decoded.
    QSize naturalSize() const { return m_natural; }
    // The size it was decoded at: its own size or less.
    QSize decodedSize() const { return m_image.size(); }
    // Why the picture file is not shown, when it is past the photo limits.
    const QString& refusal() const { return m_refusal; }

    void setCentred(bool centred);
    bool isCentred() const { return m_centred; }

protected:
    // Decodes the picture file; the base control does it at once.
    virtual void decodePicture(QSize within);
    // Shows a decoded picture; a null one leaves the control without one.
    void showDecoded(QImage image);
    // Drops the decoded picture while another is decoded.
    void clearDecoded();

private:
    void showRefusal();

    QString m_name;
    QString m_refusal;
    QSize m_natural;
    QImage m_image;
    bool m_builtin = false;
    bool m_centred = false;
};

} // namespace scorewell

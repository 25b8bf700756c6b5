#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

namespace scorewell {

// What a photo file's header says, read without decoding the picture.
struct PhotoHeader {
    // The picture's own size in pixels, as it is shown (turned upright);
    // empty when the file cannot be shown.
    QSize size;
    // Set when the file is a picture past the photo limits
    // (ui/kit/photolimits.h): the message to show, naming the file.
    QString refusal;

    bool showable() const { return !size.isEmpty(); }
};

// Reads the pictures the image controls show. GIF, JPEG, BMP, ICO and PNG
// are read by Qt (by content, so a wrong extension does not matter), PCX by
// our own reader and WMF through the wmf2gd renderer when it is installed.
// A blank path, a missing file or one that cannot be read gives a null
// image and no message; a picture past the photo limits is refused with one.
class ImageLoader {
public:
    static PhotoHeader readHeader(const QString& path);
    // Decodes the picture reduced, its proportions kept, to fit `within`
    // (its own size when empty); one past the decoded-size limit is kept at
    // a half, a quarter, ... of its own size. It may run on any thread.
    static QImage decodeFile(const QString& path, QSize within = {});
    // The size decodeFile gives a picture of `own` size.
    static QSize decodedSize(QSize own, QSize within);
    static QImage loadFile(const QString& path) { return decodeFile(path); }
    // A picture built into the program ("flag.gif", "wHOLE.BMP").
    static QImage loadBuiltin(QStringView name);
    // Renders a Windows metafile to fit `size`; null when the renderer is
    // missing or fails.
    static QImage renderMetafile(const QString& path, QSize size);
    static bool metafileRendererAvailable();
};

} // namespace scorewell

#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

namespace scorewell {

// Reads the pictures the image controls show. GIF, JPEG, BMP, ICO and PNG
// are read by Qt (by content, so a wrong extension does not matter), PCX by
// our own reader and WMF through the wmf2gd renderer when it is installed.
// A blank path, a missing file or one that cannot be read gives a null image.
class ImageLoader {
public:
    static QImage loadFile(const QString& path);
    // A picture built into the program ("flag.gif", "wHOLE.BMP").
    static QImage loadBuiltin(QStringView name);
    // Renders a Windows metafile; null when the renderer is missing or fails.
    static QImage renderMetafile(const QString& path);
    static bool metafileRendererAvailable();
};

} // namespace scorewell

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QIcon;
class QImage;

namespace scorewell {

// The icons, pictures and help file built into the program, by the names
// the windows use ("ghole.ico", "flag.gif", "wHOLE.BMP", "GOLF.HLP").
// Lookup ignores case; an unknown name gives an empty string.
QString builtinResourcePath(QStringView name);

// The window icon of that name (an empty icon for an unknown name).
QIcon builtinIcon(QStringView name);
// The picture of that name, read in the format its first bytes name (a
// null image for an unknown name).
QImage builtinPicture(QStringView name);

// The image format ("png", "jpeg", "gif", "ico", "bmp") a picture's first
// bytes announce; empty for any other. A reader told the format loads at
// most that format's plugin, where one left to find it loads every image
// plugin installed to ask each.
QByteArray pictureFormat(const QByteArray& head);

} // namespace scorewell

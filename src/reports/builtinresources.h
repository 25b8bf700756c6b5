#pragma once

#include <QString>
#include <QStringView>

class QIcon;

namespace scorewell {

// The icons, pictures and help file built into the program, by the names
// the windows use ("ghole.ico", "flag.gif", "wHOLE.BMP", "GOLF.HLP").
// Lookup ignores case; an unknown name gives an empty string.
QString builtinResourcePath(QStringView name);

// The window icon of that name (an empty icon for an unknown name).
QIcon builtinIcon(QStringView name);

} // namespace scorewell

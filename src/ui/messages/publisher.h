#pragma once

#include "common/version.h"

#include <QString>

namespace scorewell {

// Who makes Scorewell, as the About window and the Help menu show it. The
// one place to change the name, the addresses and the notice line.
struct Publisher {
    static QString name() { return QStringLiteral("Scorewell Developers"); }
    static QString webAddress() { return QStringLiteral("https://scorewell.app/developers/"); }
    // The address as the link button shows it.
    static QString webAddressText() { return QStringLiteral("scorewell.app/developers"); }
    static QString productHomePage() { return QStringLiteral("https://scorewell.app/"); }
    static QString noticeLine() { return QStringLiteral("Free software for every golfer."); }
    static QString version() { return programVersion(); }
};

} // namespace scorewell

/*
 * Builds a URL from free-form address text and hands it to the desktop; an invalid one returns
 * false without any request.
 */
#include "ui/kit/runservice.h"

#include <QDesktopServices>
#include <QUrl>

namespace scorewell {

bool DesktopRunService::openAddress(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace scorewell

/*
 * Only builds the request, with Yes as the default; showing it and rebuilding are the caller's
 * part.
 */
#include "messages/invalidkeyquestion.h"

namespace scorewell {

MessageRequest invalidKeyQuestion(const QString& fileName) {
    return {fileName + QStringLiteral(" key file is invalid.  Do you want to rebuild the key?"),
            QStringLiteral("Invalid Key"), MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes};
}

} // namespace scorewell

/*
 * Returns the SCOREWELL_VERSION macro, which must be a string literal.
 */
#include "common/version.h"

namespace scorewell {

QString programVersion() {
    return QStringLiteral(SCOREWELL_VERSION);
}

} // namespace scorewell

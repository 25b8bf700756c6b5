/*
 * Rewords one core error for the prompt by comparing its full text, so a reason with anything
 * added to it passes through unchanged.
 */
#include "cli/openfailure.h"

#include "messages/lasterror.h"

namespace scorewell::cli {

QString openFailureReason(const QString& coreReason, DataFileKind kind) {
    if (coreReason != errorDescription(InvalidRecordDeclaration)) return coreReason;
    return kind == DataFileKind::Player ? QStringLiteral("not a Scorewell player file")
                                        : QStringLiteral("not a Scorewell course file");
}

} // namespace scorewell::cli

#pragma once

#include "common/fixedtext.h"

#include <QString>

namespace scorewell {

// The first tab of the sheet, control 32, which lists every round.
inline QString allTabText() {
    return QStringLiteral("ALL");
}

// Whether a tab text names the tab ALL (trailing blanks ignored, as the
// tab texts compare).
inline bool isAllTab(const QString& text) {
    return FixedText<80>(text) == allTabText();
}

} // namespace scorewell

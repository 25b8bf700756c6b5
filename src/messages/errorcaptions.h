#pragma once

#include <QString>

namespace scorewell {

// The captions of the error checks on the data files, each written once
// for every place that shows it.
inline QString cantReadCourses() {
    return QStringLiteral("Can't Read Courses");
}
inline QString cantReadScorewell() {
    return QStringLiteral("Can't Read Scorewell");
}
inline QString cantGetCourse() {
    return QStringLiteral("Can't Get Course");
}
inline QString cantGetRound() {
    return QStringLiteral("Can't Get Round");
}
inline QString cantRebuildKeys() {
    return QStringLiteral("Can't Rebuild Keys");
}
inline QString cantAddRecord() {
    return QStringLiteral("Can't Add Record");
}
inline QString cantAddSavedRecord() {
    return QStringLiteral("Can't Add Saved Record");
}

} // namespace scorewell

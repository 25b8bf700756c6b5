#pragma once

#include <QString>

namespace scorewell {

// Removes `path` and any journal SQLite left beside it.
void removeWithJournal(const QString& path);

// Puts the finished file `temporary` in place of `target` in one rename,
// then makes the rename durable. False, saying why in `failure`, when the
// rename fails.
bool replaceFile(const QString& temporary, const QString& target, QString& failure);

// Whether both paths name one existing file.
bool sameFile(const QString& a, const QString& b);

} // namespace scorewell

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace scorewell::cli {

// The name in `names` nearest to `typed` by edit distance (letters put in,
// left out or changed), when it is at most `reach` edits away: a slip of the
// keys rather than another word. The first of equally near names wins.
std::optional<QString> nearestName(const QString& typed, const QStringList& names, int reach);

} // namespace scorewell::cli

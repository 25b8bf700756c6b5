/*
 * Puts a writable copy of a fixture file into a folder.
 */
#include "tempdir.h"

#include <QFile>

namespace scorewell::test {

QString copyFixture(const QString& name, const QString& dir) {
    const QString source = QStringLiteral(SCOREWELL_FIXTURES_DIR) + QLatin1Char('/') + name;
    const QString target = dir + QLatin1Char('/') + name;
    // QFile::copy does not overwrite, so an earlier copy goes first.
    QFile::remove(target);
    QFile::copy(source, target);
    // A read-only source would give a read-only copy.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

} // namespace scorewell::test

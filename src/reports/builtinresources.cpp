#include "reports/builtinresources.h"

#include <QDir>
#include <QFile>
#include <QIcon>

// The resources live in a static library, so they are registered by hand:
// nothing else would make the linker keep them.
static void registerBuiltinResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace scorewell {

QString builtinResourcePath(QStringView name) {
    registerBuiltinResources();
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    const QString exact = QStringLiteral(":/") + name.toString();
    if (QFile::exists(exact))
        return exact;
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (name.compare(entry, Qt::CaseInsensitive) == 0)
            return QStringLiteral(":/") + entry;
    }
    return {};
}

QIcon builtinIcon(QStringView name) {
    const QString path = builtinResourcePath(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

} // namespace scorewell

#include "data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace scorewell {

namespace {

QString entryKey() { return QStringLiteral("CurrentFile/ScorewellFile"); }

} // namespace

Settings::Settings() = default;

Settings::Settings(QString iniPath) : m_iniPath(std::move(iniPath)) {}

QString Settings::path() const {
    if (!m_iniPath.isEmpty())
        return m_iniPath;
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/Scorewell.INI");
}

QString Settings::currentPlayerFile() const {
    const QSettings ini(path(), QSettings::IniFormat);
    return ini.value(entryKey()).toString();
}

void Settings::setCurrentPlayerFile(const QString& playerFile) {
    const QString file = path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(entryKey(), playerFile);
    ini.sync();
}

} // namespace scorewell

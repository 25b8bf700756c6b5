/*
 * Keeps the name of the current player file in an INI file, opened anew for each read or write, so
 * the object itself holds only where to look. With m_none set, a read gives an empty name and a
 * write returns before it touches the disk.
 */
#include "data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace scorewell {

namespace {

QString entryKey() {
    return QStringLiteral("CurrentFile/ScorewellFile");
}

} // namespace

Settings::Settings() = default;

Settings::Settings(QString iniPath) : m_iniPath(std::move(iniPath)) {}

Settings Settings::none() {
    Settings settings;
    settings.m_none = true;
    return settings;
}

QString Settings::path() const {
    // An empty path handed to the constructor also means the default location.
    if (!m_iniPath.isEmpty()) return m_iniPath;
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
           QStringLiteral("/Scorewell.INI");
}

QString Settings::currentPlayerFile() const {
    if (m_none) return {};
    const QSettings ini(path(), QSettings::IniFormat);
    return ini.value(entryKey()).toString();
}

void Settings::setCurrentPlayerFile(const QString& playerFile) {
    if (m_none) return;
    const QString file = path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A missing entry reads as an empty string too, so contains() is what lets an empty name be
    // stored the first time.
    QSettings ini(file, QSettings::IniFormat);
    // Every open names its file again; the file is written, and synced to
    // disk, only when the name changes.
    if (ini.contains(entryKey()) && ini.value(entryKey()).toString() == playerFile) return;
    ini.setValue(entryKey(), playerFile);
    ini.sync();
}

} // namespace scorewell

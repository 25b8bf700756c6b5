#pragma once

#include <QString>

namespace scorewell {

// The settings file "Scorewell.INI": section "CurrentFile", entry
// "ScorewellFile" names the player file last opened. Paths are kept whole,
// however long.
class Settings {
public:
    // The file in the user's config folder, resolved at each use so that a
    // test that turns on the standard paths' test mode is honoured.
    Settings();
    explicit Settings(QString iniPath);
    // Settings that read as empty and keep nothing: for a program that must
    // not write any file of its own (the command line's read commands).
    static Settings none();

    QString path() const;

    QString currentPlayerFile() const; // empty when absent
    void setCurrentPlayerFile(const QString& path);

private:
    QString m_iniPath; // empty: the default location
    bool m_none = false;
};

} // namespace scorewell

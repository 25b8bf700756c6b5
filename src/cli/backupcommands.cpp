/*
 * Carries out the two backup commands on top of BackupStore and hands back the text to print,
 * printing nothing itself. Listing takes the player file from the command line or, without one,
 * from the settings; restoring takes both paths from its arguments. A missing setting or a failed
 * restore leaves as a CommandFailure naming the file concerned.
 */
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/listoutput.h"
#include "cli/openfailure.h"
#include "data/backupstore.h"
#include "data/records.h"
#include "data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace scorewell::cli {

namespace {

// The player file the desktop program opened last; a name without a folder
// is one in the folder the desktop program works in.
QString lastPlayerFile() {
    const Settings settings;
    const QString file = settings.currentPlayerFile();
    if (file.isEmpty())
        throw CommandFailure(settings.path(), QStringLiteral("names no player file opened last; name one: "
                                                             "backups PLAYERFILE"));
    if (QFileInfo(file).isAbsolute()) return file;
    // Not resolved against this process's current folder: with the course file at /g/CourseFl, the
    // stored name ME gives /g/ME.
    return QDir(QFileInfo(CommandLine::dataFolderCourseFile()).absolutePath()).filePath(file);
}

} // namespace

QString runBackups(const CommandLine& line) {
    // The settings are read only when no argument is given, so a named file works even if none was
    // opened last.
    const QString file = line.argumentCount() > 0 ? line.argument(0) : lastPlayerFile();
    // A negative round count marks an unreadable backup, while 0 prints as 0.
    std::vector<QStringList> rows;
    for (const Backup& backup : BackupStore().list(file))
        rows.push_back({backup.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                        backup.rounds >= 0 ? QString::number(backup.rounds) : QStringLiteral("unreadable"),
                        backup.bestScore ? QString::number(*backup.bestScore) : QStringLiteral("-"),
                        backup.path});
    if (rows.empty())
        return QStringLiteral("No backups of %1 in %2\n").arg(file, BackupStore().folderFor(file));
    return table(
        {QStringLiteral("DATE"), QStringLiteral("ROUNDS"), QStringLiteral("BEST"), QStringLiteral("PATH")},
        rows);
}

QString runRestore(const CommandLine& line) {
    const QString backup = line.argument(0);
    const QString target = line.argument(1);
    // restore() answers a value only on failure.
    if (const auto failure = BackupStore().restore(backup, target, recordFileSchema<ScorewellRecord>(),
                                                   momentOf(Clock::system())))
        // Both the backup and the file it replaces are player files.
        throw CommandFailure(failure->file, openFailureReason(failure->reason, DataFileKind::Player));
    // One arg() call fills all three places in a single pass, so a path containing %1 stays
    // intact.
    return QStringLiteral("Restored %1 from %2; the file as it was is kept in %3\n")
        .arg(target, backup, BackupStore().folderFor(target));
}

} // namespace scorewell::cli

/*
 * Leads a restore from start to end: it checks that a player file is named and has backups, lets
 * the callback choose one, closes the file and has the store replace it. Every exit before the
 * close returns false and leaves the file as it was, open or not; after the close the result is
 * true.
 */
#include "ui/main/restoreplayerfile.h"

#include "data/datafiles.h"
#include "messages/messageservice.h"

#include <QFileInfo>

namespace scorewell {

namespace {

void tell(DataFiles& files, const QString& text) {
    files.messages.message(
        {text, QStringLiteral("Restore from Backup"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
}

} // namespace

bool restorePlayerFile(DataFiles& files, const BackupStore& store, const BackupChooser& choose) {
    const QString file = files.SCOREWELLFILE;
    // A player file that is gone can be brought back from its backups too.
    if (file.isEmpty()) {
        tell(files, QStringLiteral("No player file is chosen, so there is nothing to restore."));
        return false;
    }
    const std::vector<Backup> backups = store.list(file);
    if (backups.empty()) {
        tell(files, QStringLiteral("There is no backup of %1 yet. A backup is kept before the first change "
                                   "to the file each time the program runs.")
                        .arg(QFileInfo(file).fileName()));
        return false;
    }
    const std::optional<QString> chosen = choose(file, backups);
    // Backing out here needs no reloading, as nothing has been touched yet.
    if (!chosen) return false;
    // The file must not be held open while another is put in its place.
    files.SCOREWELL.close();
    if (const auto failure =
            store.restore(*chosen, file, recordFileSchema<ScorewellRecord>(), momentOf(files.clock)))
        tell(files, QStringLiteral("The backup could not be restored, and %1 was left as it was:\n%2")
                        .arg(QFileInfo(file).fileName(), failure->text()));
    // Also reached after a failed restore, because the file is closed by then.
    return true;
}

} // namespace scorewell

#pragma once

#include "data/backupstore.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace scorewell {

struct DataFiles;

// Asks which of the backups (newest first) of a file to restore: the path
// of the one chosen and confirmed, or none.
using BackupChooser = std::function<std::optional<QString>(const QString& file, const std::vector<Backup>&)>;

// File, Restore from Backup...: offers the backups of the player file
// SCOREWELLFILE (also when the file is gone) and puts the one chosen in its
// place, the file as it is kept as a backup first. Says so in a message box when there is none or
// the restore fails. True once the player file was closed for the restore
// (whether or not it succeeded): the caller then opens and loads it again,
// as after File, Open.
bool restorePlayerFile(DataFiles& files, const BackupStore& store, const BackupChooser& choose);

} // namespace scorewell

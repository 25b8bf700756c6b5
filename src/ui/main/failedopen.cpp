/*
 * Sorts a failed open by its error number: a missing file passes silently, a damaged key file
 * leads to the rebuild offer, and the rest get the standard warning.
 */
#include "ui/main/failedopen.h"

#include "data/datafiles.h"
#include "lists/offertorebuildkeys.h"
#include "messages/standardwarning.h"

namespace scorewell {

bool explainFailedPlayerFileOpen(DataFiles& files) {
    // A copy, so the warning shows the error as it stood on entry.
    const LastError error = files.error;
    const QString name = files.SCOREWELLFILE.trimmed();
    switch (error.number()) {
    case NoError:
    case FileNotFound:
        return false;
    case KeyFileMustBeRebuilt:
        return offerToRebuildKeys(files, files.SCOREWELL, name);
    default:
        STANDARDWARNING(files.messages, error, 30, name);
        return false;
    }
}

void reportMissingPlayerFile(DataFiles& files) {
    if (files.error.number() == FileNotFound)
        STANDARDWARNING(files.messages, files.error, 30, files.SCOREWELLFILE.trimmed());
}

} // namespace scorewell

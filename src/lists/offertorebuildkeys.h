#pragma once

#include "data/datafiles.h"

#include <QString>

namespace scorewell {

// Asks the "Invalid Key" question about `file`, shown under the name
// `fileName`, and on Yes rebuilds its keys; a rebuild that fails is shown
// through the error check. Answers true when the keys were rebuilt, so that
// the caller reads the file again; No only declines the rebuild.
template <class Record>
bool offerToRebuildKeys(DataFiles& files, RecordFile<Record>& file, const QString& fileName);

} // namespace scorewell

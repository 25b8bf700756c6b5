#include "lists/offertorebuildkeys.h"

#include "messages/checkerror.h"
#include "messages/errorcaptions.h"
#include "messages/invalidkeyquestion.h"

namespace scorewell {

template <class Record>
bool offerToRebuildKeys(DataFiles& files, RecordFile<Record>& file, const QString& fileName) {
    if (files.messages.message(invalidKeyQuestion(fileName)) != ButtonYes) return false;
    if (file.build()) return true;
    CHECKERROR(files.messages, files.error, cantRebuildKeys());
    return false;
}

template bool offerToRebuildKeys(DataFiles&, RecordFile<ScorewellRecord>&, const QString&);
template bool offerToRebuildKeys(DataFiles&, RecordFile<CourseRecord>&, const QString&);

} // namespace scorewell

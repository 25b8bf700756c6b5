#include "lists/loadfailure.h"

#include "lists/offertorebuildkeys.h"
#include "messages/checkerror.h"

namespace scorewell {

void LoadFailure::notePassEnd(const LastError& error, int recordsRead) {
    // A short list weighs more than any failure before it: it is the one shown.
    if (error.number() == RecordNotAvailable || !error.failed()) return;
    m_first = error;
    const QString unread =
        QStringLiteral("only the first %1 records could be read, the rest of the file is not listed")
            .arg(recordsRead);
    if (error.number() == FileSystemError)
        m_first.setFileSystemError(error.driverMessage() + QStringLiteral("; ") + unread, error.driverCode());
    else
        m_first.setFileSystemError(error.text() + QStringLiteral("; ") + unread,
                                   QString::number(error.number()));
}

void LoadFailure::noteStored(long long stored, int recordsRead) {
    if (m_first.failed() || stored <= recordsRead + 1) return;
    m_first.setFileSystemError(
        QStringLiteral("database disk image is malformed; only %1 of its %2 records could be "
                       "read, the rest of the file is not listed")
            .arg(QString::number(recordsRead), QString::number(stored - 1)),
        QString());
}

template <class Record>
bool reportLoadFailure(DataFiles& files, RecordFile<Record>& file, const LoadFailure& failure,
                       const QString& caption, bool offerRebuild) {
    if (!failure.failed()) return false;
    LastError shown = failure.error();
    if (shown.number() == KeyFileMustBeRebuilt) {
        // Damage met while writing may lie in the records as well as in the
        // keys; a rebuild is offered only when it would recover every record.
        QString why;
        if (!file.recordsReadable(why))
            shown.setFileSystemError(
                why + QStringLiteral("; some records cannot be read, so the keys cannot be rebuilt"),
                QString());
    }
    if (shown.number() == KeyFileMustBeRebuilt && offerRebuild)
        return offerToRebuildKeys(files, file, file.physicalName());
    CHECKERROR(files.messages, shown, caption);
    return false;
}

template bool reportLoadFailure(DataFiles&, RecordFile<ScorewellRecord>&, const LoadFailure&, const QString&,
                                bool);
template bool reportLoadFailure(DataFiles&, RecordFile<CourseRecord>&, const LoadFailure&, const QString&,
                                bool);

} // namespace scorewell

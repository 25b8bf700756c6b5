#pragma once

#include "data/datafiles.h"
#include "messages/standardwarning.h"

#include <QString>

namespace scorewell {

// The careful open the reports use before they read a file: it clears a
// stale lock, creates a missing file when `create` is set, rebuilds damaged
// keys when the user agrees, and otherwise ends the program through the
// standard warnings or the "Disk Error" stop. On return the file is open.
//
// A file it creates holds its header record from the start, as every data
// file does, so the first record added later is not taken for the header.
void CHECKOPEN(DataFiles& files, ScorewellFile& file, bool create);
void CHECKOPEN(DataFiles& files, CourseFile& file, bool create);

// The steps themselves, for any file with open(), create(), build(),
// send(option) and physicalName() that reports through `error`. `header`
// is the header record a created file holds.
template <class File, class Header>
void CHECKOPEN(MessageService& messages, const LastError& error, File& file, bool create,
               const Header& header) {
    const QString name = file.physicalName();
    file.open();
    if (error.number() == FileLocked) {
        file.send(QStringLiteral("Recover=10"));
        file.open();
    }
    switch (error.number()) {
    case NoError:
    case FileAlreadyOpen:
        return;
    case FileNotFound:
        if (!create) STANDARDWARNING(messages, error, 4, name);
        if (!file.create(header)) STANDARDWARNING(messages, error, 4, name);
        if (!file.open()) STANDARDWARNING(messages, error, 5, name);
        return;
    case InvalidRecordDeclaration:
        STANDARDWARNING(messages, error, 1, name);
        break;
    case KeyFileMustBeRebuilt:
        if (STANDARDWARNING(messages, error, 2, name) != 0) {
            if (!file.build())
                STANDARDWARNING(messages, error, 3, name);
            else
                file.open();
        }
        break;
    default:
        break;
    }
    if (error.failed() && STANDARDWARNING(messages, error, 30, name) != 0)
        messages.stop(QStringLiteral("Disk Error"), 0);
}

} // namespace scorewell

#pragma once

#include "data/fieldreader.h"
#include "data/records.h"
#include "messages/lasterror.h"

#include <QString>

namespace scorewell {

class SqliteConnection;

// Sets `error` for the SQLite result `rc` of `db`: a busy or locked file is
// 32, a file of another kind 16, damage where only the keys are read means
// they must be rebuilt, and anything else is the store's own message.
void noteFailure(LastError& error, const SqliteConnection& db, int rc, bool touchesKeys);

// The message for a record holding a value its field cannot hold.
QString damagedRecord(RecordPosition position, const Misfit& misfit);

// The message for a record whose fields do not match its checksum.
QString checksumMismatch(long long position);

} // namespace scorewell

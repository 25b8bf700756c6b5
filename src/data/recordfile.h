#pragma once

#include "data/fileversion.h"
#include "data/readplan.h"
#include "data/recordcondition.h"
#include "data/recordfields.h"
#include "data/records.h"
#include "messages/lasterror.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace scorewell {

class SqliteConnection;

// A keyed record file on SQLite, with one record buffer shared by the code
// that uses the file. Every operation leaves the last-error number in the
// LastError it was given (0 on success) and returns whether it succeeded;
// none of them opens a window or stops the program.
//
// Record is ScorewellRecord (table SCOREWELL) or CourseRecord (table COURSE).
// The file format is described in docs/FILE-FORMAT.md. A file an earlier
// version wrote is read as it is (a field it lacks reads as its default)
// and migrated inside the transaction of its first write, which takes the
// migration with it when it fails: a file only read is never changed.
template <class Record> class RecordFile {
public:
    // A filter over the fields for sequential reads: next() skips the
    // records for which it answers false.
    using Filter = std::function<bool(const Record&)>;

    RecordFile(LastError& error, QString physicalName = {});
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    Record buffer; // the file's record buffer

    void setPhysicalName(const QString& name);
    const QString& physicalName() const;
    // Keeps the records in the in-memory database `image` of this process
    // (SqliteConnection::openMemoryImage; its holder keeps it alive) instead
    // of in the file: the physical name then only names the file in messages.
    // open() takes no lock; create(), copyTo() and build() refuse. Closes the
    // file first. Empty: the file itself again.
    void useMemoryImage(const QString& image);
    // Runs `hook` with the file's connection and name before the first write
    // of each open of the file (never of a memory image), the lock held; it
    // must leave the connection and the last error as it found them.
    using WriteHook = std::function<void(SqliteConnection& db, const QString& name)>;
    void setBeforeFirstWrite(WriteHook hook);
    // Reads the file where it stands and never writes to it: open() makes a
    // read-only connection and takes a shared lock on the file (which a
    // writer's lock keeps out, and which keeps writers out: 32 either way)
    // and no sidecar; beginTransaction() begins a read that holds one
    // version of the file, so a pass in runs reads it side by side; every
    // write fails. A file of an older version is read as it is; one that
    // could only be read after writing it (a change left unfinished to roll
    // back, a missing header) is not opened. create(), copyTo() and build()
    // refuse. Closes the file first; useMemoryImage() ends it.
    void useReadOnly();
    bool isReadOnly() const;
    bool usesMemoryImage() const;

    bool open(); // read/write, others denied write; 2 when missing
    // Makes a file (replacing an existing one) that holds only `header`, its
    // header record. The file is written whole under a temporary name and
    // then renamed, so no file of that name is ever without its header.
    bool create(const Record& header = Record{});
    void close(); // harmless when not open
    bool isOpen() const;

    // next() then starts at the first record in physical (position) order.
    void setPhysicalOrder(Filter filter = {});
    // The same, reading only the chosen fields and clearing the others (the
    // filter sees the record so read), for a pass that needs only some of
    // the columns. put() refuses a record read this way: get() it whole first.
    void setPhysicalOrder(Filter filter, const RecordFields<Record>& fields);
    // next() then reads in the order of the named key ("GLF:COURSEKEYKEY" or
    // "COURSEKEYKEY"), ties by position; an OPT key leaves out the records
    // whose key is blank or zero. Meant for read-only passes.
    bool setKeyOrder(const QString& keyName, Filter filter = {});
    bool next(); // fills the buffer; 33 after the last (passing) record

    using Run = ReadRun;
    using Pass = ReadPass;
    using ReadAhead = PassAhead;
    using RunVisitor = scorewell::RunVisitor<Record>;
    // A pass in physical order over the records after the header, as `plan`
    // says, each reader taking the next run not yet taken as it finishes
    // one: each reader on a connection and a thread of its own, the first on
    // this file's own connection and the calling thread (which takes the
    // runs of any reader that gets no thread). `visit` is called on the
    // reader's thread; the file's buffer is left alone. Other connections
    // read what this one does only inside the caller's transaction with
    // nothing written in it yet (no other writer can come in then), so
    // otherwise, and for a memory image, the pass is one run. Afterwards the
    // error is 33 when every run is complete, else that of the first run
    // that is not; such a failure undoes the caller's transaction, as a
    // failing next() would. A record the screen passes over is read no
    // further than its tested fields, so a value in its other fields that
    // does not fit is not met.
    Pass readInRuns(const ReadPlan<Record>& plan, const RunVisitor& visit);
    // The same pass over the file `path` before it is opened here (as the
    // program starts): on read-only connections of its own, without the
    // file's lock, in read transactions that all hold one version of the
    // file, which it answers with the runs. A file it cannot read so
    // (missing, of another kind or version, damaged anywhere it reads) gives
    // no version, and what was read is of no use.
    static ReadAhead readAhead(const QString& path, const ReadPlan<Record>& plan, const RunVisitor& visit);
    // Whether the open file holds `version` inside the caller's transaction
    // with nothing written in it yet: a pass would read what was read at it.
    bool holdsVersion(const FileVersion& version);
    bool add();    // appends the buffer; it becomes current
    bool put();    // rewrites the current record from the buffer
    bool remove(); // deletes the current record
    // Deletes the records at `positions` as get() and remove() of each would,
    // with one prepared statement: a position holding no record is passed
    // over and leaves 33; a damaged record (a checksum or a type that
    // fails) is never deleted: it fails the call, which undoes the caller's
    // transaction. No record is current afterwards.
    bool removeAll(std::span<const RecordPosition> positions);
    // Deletes, in one statement, every record after the first in physical
    // order (the file's header) that meets `condition`. No record is current
    // afterwards.
    bool removeAfterHeader(const RecordCondition<Record>& condition);
    bool get(RecordPosition pos);    // reads by position; it becomes current
    RecordPosition position() const; // position of the current record (0 = none)

    // Copies the closed file to newName (replacing it); onto itself it is a
    // no-op.
    bool copyTo(const QString& newName);
    bool build(); // rebuilds damaged keys, open or closed
    // Reads every record of the open file without its keys, as build()
    // does: false, with the store's message in `why`, when some cannot be
    // read, so that a rebuild would not recover them.
    bool recordsReadable(QString& why);
    void send(const QString& option); // "Recover=10", "QUICKSCAN=on|off"
    long long records();

    // BEGIN IMMEDIATE (a read, for a file read in place), waiting up to
    // timeoutSeconds for another writer. A failing operation inside a
    // transaction rolls the whole of it back.
    bool beginTransaction(int timeoutSeconds = 1);
    bool commit();   // a failed commit rolls back
    void rollback(); // harmless without a transaction

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    LastError& m_error;
};

using ScorewellFile = RecordFile<ScorewellRecord>;
using CourseFile = RecordFile<CourseRecord>;

} // namespace scorewell

#pragma once

#include "data/records.h"
#include "messages/lasterror.h"

#include <QString>

#include <memory>

namespace scorewell {

// A keyed record file on SQLite, with one record buffer shared by the code
// that uses the file. Every operation leaves the last-error number in the
// LastError it was given (0 on success) and returns whether it succeeded;
// none of them opens a window or stops the program.
//
// Record is ScorewellRecord (table SCOREWELL) or CourseRecord (table COURSE).
template <class Record>
class RecordFile {
public:
    RecordFile(LastError& error, QString physicalName = {});
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    Record buffer; // the file's record buffer

    void setPhysicalName(const QString& name);
    const QString& physicalName() const;

    bool open();        // read/write, others denied write; 2 when missing
    bool create();      // makes an empty file (replacing an existing one)
    void close();       // harmless when not open
    bool isOpen() const;

    void setPhysicalOrder();      // next() then starts at the first record
    bool next();                  // fills the buffer; 33 after the last
    bool add();                   // appends the buffer; it becomes current
    bool put();                   // rewrites the current record from the buffer
    bool remove();                // deletes the current record
    bool get(RecordPosition pos); // reads by position; it becomes current
    RecordPosition position() const; // position of the current record (0 = none)

    bool copyTo(const QString& newName); // copies the closed file
    bool build();                        // rebuilds damaged keys
    void send(const QString& option);    // "Recover=10", "QUICKSCAN=on|off"
    long long records();

    bool beginTransaction(int timeoutSeconds = 1);
    bool commit();
    void rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    LastError& m_error;
};

using ScorewellFile = RecordFile<ScorewellRecord>;
using CourseFile = RecordFile<CourseRecord>;

} // namespace scorewell

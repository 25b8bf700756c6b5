#pragma once

#include <QString>

namespace scorewell {

// Error numbers of file and list operations (0 = success).
enum ErrorNumber : int {
    NoError = 0,
    FileNotFound = 2,
    FileLocked = 32,
    RecordNotAvailable = 33,
    KeyFileMustBeRebuilt = 46,
    InvalidRecordDeclaration = 47,
    FileAlreadyOpen = 52,
    FileSystemError = 90,
};

// The platform's description of an error number ("File Not Found" for 2).
QString errorDescription(int number);

// The last-error state every file and list operation leaves behind; callers
// read it right after the operation. One per running program, passed by
// reference (never a global), so two programs can run side by side in a test.
class LastError {
public:
    int number() const { return m_number; }
    bool failed() const { return m_number != NoError; }
    // The description shown for the error; for 90 the store's own message.
    QString text() const;
    // For 90: the store's message and its own error code.
    const QString& driverMessage() const { return m_driverMessage; }
    const QString& driverCode() const { return m_driverCode; }

    void clear();
    void set(int number);
    // The error with a few words on its cause, shown after the description
    // (a file of a later version is 47 "made by a newer version of Scorewell").
    void set(int number, const QString& cause);
    void setFileSystemError(const QString& driverMessage, const QString& driverCode);

private:
    int m_number = NoError;
    QString m_driverMessage;
    QString m_driverCode;
    QString m_cause;
};

} // namespace scorewell

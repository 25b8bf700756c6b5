/*
 * Keeps the last error and turns it into the text shown to the user. Each setter starts from a
 * cleared state, so a message, code or cause from an earlier error can't appear beside a new
 * number.
 */
#include "messages/lasterror.h"

namespace scorewell {

QString errorDescription(int number) {
    switch (number) {
    case NoError:
        return QStringLiteral("No Error");
    case FileNotFound:
        return QStringLiteral("File Not Found");
    case 3:
        return QStringLiteral("Path Not Found");
    case 4:
        return QStringLiteral("Too Many Open Files");
    case 5:
        return QStringLiteral("Access Denied");
    case 8:
        return QStringLiteral("Insufficient Memory");
    case 30:
        return QStringLiteral("Entry Not Found");
    case FileLocked:
        return QStringLiteral("File Is Already Locked");
    case RecordNotAvailable:
        return QStringLiteral("Record Not Available");
    case 35:
        return QStringLiteral("Record Not Found");
    case 37:
        return QStringLiteral("File Not Open");
    case 40:
        return QStringLiteral("Creates Duplicate Key");
    case KeyFileMustBeRebuilt:
        return QStringLiteral("Key File Must Be Rebuilt");
    case InvalidRecordDeclaration:
        return QStringLiteral("Invalid Record Declaration");
    case FileAlreadyOpen:
        return QStringLiteral("File Already Open");
    case 89:
        return QStringLiteral("Record Changed By Another Station");
    case FileSystemError:
        return QStringLiteral("File System Error");
    default:
        return QStringLiteral("Unknown Error");
    }
}

QString LastError::text() const {
    // The store's message replaces the description altogether; when it is empty, 90 falls through
    // to "File System Error". A cause is appended instead: set(2, "scores") reads "File Not Found:
    // scores".
    if (m_number == FileSystemError && !m_driverMessage.isEmpty()) return m_driverMessage;
    if (!m_cause.isEmpty()) return errorDescription(m_number) + QStringLiteral(": ") + m_cause;
    return errorDescription(m_number);
}

void LastError::clear() {
    m_number = NoError;
    m_driverMessage.clear();
    m_driverCode.clear();
    m_cause.clear();
}

void LastError::set(int number) {
    clear();
    m_number = number;
}

void LastError::set(int number, const QString& cause) {
    set(number);
    // Must follow set(number), which clears the cause along with the rest.
    m_cause = cause;
}

void LastError::setFileSystemError(const QString& driverMessage, const QString& driverCode) {
    // Drops a cause left by an earlier error, which text() would otherwise append when
    // driverMessage is empty.
    clear();
    m_number = FileSystemError;
    m_driverMessage = driverMessage;
    m_driverCode = driverCode;
}

} // namespace scorewell

#pragma once

#include "cli/csvtext.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace scorewell::cli {

// One row of an import file.
struct CsvRow {
    qint64 line = 0; // the line the row starts on, counted from 1
    QStringList fields;
};

// Where reading an import file stopped: the line, for text that is not
// clean also the column, and the reason.
struct CsvFault {
    qint64 line = 0;
    qint64 column = 0; // 0: the line as a whole
    QString reason;

    // "line L: reason" or "line L, column C: reason".
    QString text() const;
};

// Reads the rows of comma-separated values as RFC 4180 has them, one at a
// time, from a file that may be far larger than memory: fields may be
// quoted, a quote inside a quoted field is doubled, and a quoted field may
// hold commas and line breaks. Lines end in LF, CRLF or CR; blank lines are
// skipped. The text is checked as it is read (CsvTextCheck). A fault ends
// the reading; the text is checked to the end of the file all the same, and
// a fault of the text anywhere is told before one of the rows.
class CsvReader {
public:
    explicit CsvReader(QFileDevice& device) : m_device(device) {}

    // The next row; nothing at the end of the file or at a fault.
    std::optional<CsvRow> next();
    const std::optional<CsvFault>& fault() const { return m_fault; }

private:
    // Whether the character `ahead` of the reading position is there,
    // reading on in the file when it is not yet.
    bool have(qsizetype ahead = 0);
    bool fill();
    QChar at(qsizetype ahead = 0) const { return m_text.at(m_at + ahead); }
    // The length of the line break at the reading position; 0 for none.
    qsizetype lineBreak();
    // Ends the reading at the end of the clean text: with the text's own
    // fault when there is one, else with `otherwise` (if any).
    void failAtEnd(std::optional<CsvFault> otherwise);
    void fail(const QString& reason);

    QFileDevice& m_device;
    CsvTextCheck m_check;
    QByteArray m_carry; // the bytes of a character the next piece completes
    bool m_deviceAtEnd = false;
    QString m_text; // clean text read and not yet taken
    qsizetype m_at = 0;
    qint64 m_line = 1;
    std::optional<CsvFault> m_fault;
};

} // namespace scorewell::cli

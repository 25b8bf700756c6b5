#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace scorewell::cli {

// Where an import file's bytes are not plain UTF-8 text: the line and
// column (in characters, from 1) of the first offending character.
struct CsvTextFault {
    qint64 line = 0;
    qint64 column = 0;
    QString reason;
};

// Checks, piece by piece as a file is read, that its bytes are valid UTF-8
// without NUL bytes, byte-order marks (one at the very start is allowed and
// passed over) or control characters other than the line breaks, none of
// which any field may hold.
class CsvTextCheck {
public:
    // Checks `piece`, the bytes that follow those checked so far (`last`:
    // the file ends with them). Sets `start` past a leading byte-order mark
    // and answers how many bytes from there are clean text: up to the first
    // fault, and short of a character that the next piece completes (the
    // caller passes those bytes again in front of the next piece).
    qsizetype clean(const QByteArray& piece, bool last, qsizetype& start);
    const std::optional<CsvTextFault>& fault() const { return m_fault; }

private:
    qint64 m_line = 1;
    qint64 m_column = 1;
    bool m_started = false;
    std::optional<CsvTextFault> m_fault;
};

} // namespace scorewell::cli

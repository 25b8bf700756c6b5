#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace scorewell::cli {

// Comma-separated values as RFC 4180 has them: fields may be quoted, a
// quote inside a quoted field is doubled, and a quoted field may hold commas
// and line breaks. Lines end in LF or CRLF.
struct CsvRow {
    int line = 0; // the line the row starts on, counted from 1
    QStringList fields;
};

struct CsvParseError {
    int line = 0;
    QString reason;
};

class CsvTable {
public:
    // Splits `text` into rows; blank lines are skipped. A leading byte-order
    // mark is ignored.
    static CsvTable parse(const QString& text);

    const std::vector<CsvRow>& rows() const { return m_rows; }
    const std::optional<CsvParseError>& error() const { return m_error; }

    // One field as it is written: quoted when it holds a comma, a quote, a
    // line break or leading or trailing blanks.
    static QString quote(const QString& field);
    // One line of fields, ending in CRLF.
    static QString line(const QStringList& fields);

private:
    std::vector<CsvRow> m_rows;
    std::optional<CsvParseError> m_error;
};

} // namespace scorewell::cli

#pragma once

#include <QString>
#include <QStringList>

namespace scorewell::cli {

// Comma-separated values as RFC 4180 has them, as the export writes them
// (CsvReader reads them back).
class CsvTable {
public:
    // One field as it is written: quoted when it holds a comma, a quote, a
    // line break or leading or trailing blanks.
    static QString quote(const QString& field);
    // One line of fields, ending in CRLF.
    static QString line(const QStringList& fields);
};

} // namespace scorewell::cli

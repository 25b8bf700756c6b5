#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace scorewell::cli {

// Where an import file's bytes are not plain UTF-8 text: the line and
// column (in characters, from 1) of the first offending character.
struct CsvTextFault {
    int line = 0;
    int column = 0;
    QString reason;
};

// Checks that `bytes` are valid UTF-8 without NUL bytes, byte-order marks
// (one at the very start is allowed) or control characters other than the
// line breaks, none of which any field may hold.
std::optional<CsvTextFault> checkCsvText(const QByteArray& bytes);

} // namespace scorewell::cli

#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace scorewell::cli {

// One column of an import or export file: its field name (without the
// record prefix), how a cell is read into a record, and how the field is
// written back. read() answers the reason when the text does not fit the field.
template <class Record> struct CsvColumn {
    QString name;
    std::function<std::optional<QString>(Record&, const QString&)> read;
    std::function<QString(const Record&)> write;
};

// Cell readers shared by the column tables. Each answers the reason when
// the text does not fit; blank text is 0 (numbers) or blank (text).
struct CellText {
    // A whole number from min to max.
    static std::optional<QString> whole(const QString& cell, long long min, long long max, long long& value);
    // Text of at most `width` characters (trailing blanks are dropped as the field does).
    static std::optional<QString> text(const QString& cell, int width, QString& value);
    // An ISO date yyyy-mm-dd as a day number (0 for a blank cell).
    static std::optional<QString> date(const QString& cell, std::int32_t& dayNumber);
    // A cell as a message quotes it: in double quotes, cut to its first
    // QuotedChars characters and an ellipsis, so that a huge cell never
    // makes a huge message.
    static constexpr int QuotedChars = 60;
    static QString quoted(const QString& cell);
    // The ISO form of a day number; blank for 0.
    static QString isoDate(std::int32_t dayNumber);
};

} // namespace scorewell::cli

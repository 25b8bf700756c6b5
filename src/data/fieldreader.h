#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "common/text.h"
#include "data/records.h"

#include <sqlite3.h>

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

namespace scorewell {

// Whether a stored mantissa has no more digits than its field.
inline bool fitsDigits(long long mantissa, DecimalShape shape) {
    long long limit = 1;
    for (int digit = 0; digit < shape.digits; ++digit)
        limit *= 10;
    return mantissa > -limit && mantissa < limit;
}

// A stored value that does not fit its field: the file was changed by
// something other than this program, or damaged.
struct Misfit {
    QString column;
    QString value;
    int at = 0; // the column's index in the read
};

inline QString columnName(const char* base, int hole) {
    return hole > 0 ? QLatin1String(base) + QString::number(hole) : QString::fromLatin1(base);
}

// What a stored value of SQLite's fundamental `type` is, where its column
// holds another type.
inline QString storedTypeName(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return QStringLiteral("an integer");
    case SQLITE_FLOAT:
        return QStringLiteral("a real number");
    case SQLITE_TEXT:
        return QStringLiteral("a text");
    case SQLITE_BLOB:
        return QStringLiteral("a blob");
    default:
        return QStringLiteral("no value");
    }
}

// Reads columns 1..n of the current row into the fields of a record. A
// value its field cannot hold, or one of another type than its column's
// (a tool that lifted STRICT can store a text in an integer column), is
// noted (the first one) instead of being converted, wrapping or being cut.
template <class Row> struct FieldReader {
    Row row;
    int index = 1;
    std::optional<Misfit> misfit;

    void note(int column, const char* base, int hole, const QString& value) {
        if (!misfit) misfit = Misfit{columnName(base, hole), value, column};
    }

    // False, with the value noted, when it is not of `type`.
    bool ofType(int column, int type, const char* base, int hole) {
        const int stored = row.type(column);
        if (stored == type) [[likely]]
            return true;
        note(column, base, hole, storedTypeName(stored));
        return false;
    }

    template <class T> void integer(const char* base, int hole, T& value) {
        const int column = index++;
        if (!ofType(column, SQLITE_INTEGER, base, hole)) {
            value = T{};
            return;
        }
        const long long stored = row.integer(column);
        if (stored < std::numeric_limits<T>::min() || stored > std::numeric_limits<T>::max())
            note(column, base, hole, QString::number(stored));
        value = static_cast<T>(stored);
    }
    template <int Width> void text(const char* base, int hole, FixedText<Width>& value) {
        // The file is UTF-8, so asking for the length first converts nothing;
        // most text fields are blank and need no further call.
        if (!ofType(index, SQLITE_TEXT, base, hole)) {
            value.clear();
            ++index;
            return;
        }
        const int size = row.bytes(index);
        if (size == 0) {
            value.clear();
        } else {
            const QString stored = QString::fromUtf8(row.text(index), size);
            // A character takes at least one byte, so only a long value can be too long.
            if (size > Width && Text::charCount(Text::trimRight(stored)) > Width)
                note(index, base, hole, QStringLiteral("%1 characters").arg(Text::charCount(stored)));
            value = stored;
        }
        ++index;
    }
    void decimal(const char* base, int hole, Decimal& value, DecimalShape shape) {
        const int column = index++;
        if (!ofType(column, SQLITE_INTEGER, base, hole)) {
            value = Decimal();
            return;
        }
        const long long stored = row.integer(column);
        value = Decimal::fromMantissa(stored, shape.places);
        if (!fitsDigits(stored, shape)) note(column, base, hole, value.toString());
    }
};

// Reads the chosen fields of a partial read from columns 1..n and clears
// the others, so nothing of an earlier record stays in the buffer.
template <class Row> struct ChosenFieldReader {
    FieldReader<Row> reader;
    const std::uint8_t* chosen; // the next field's flag

    template <class T> void integer(const char* name, int hole, T& value) {
        if (*chosen++)
            reader.integer(name, hole, value);
        else
            value = T{};
    }
    template <int Width> void text(const char* name, int hole, FixedText<Width>& value) {
        if (*chosen++)
            reader.text(name, hole, value);
        else
            value.clear();
    }
    void decimal(const char* name, int hole, Decimal& value, DecimalShape shape) {
        if (*chosen++)
            reader.decimal(name, hole, value, shape);
        else
            value = Decimal();
    }
};

} // namespace scorewell

#pragma once

#include "common/decimal.h"
#include "common/fixedtext.h"
#include "data/fieldreader.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

namespace scorewell {

// The mantissa of `value` at exactly `places` decimals, as stored.
inline std::optional<long long> storedMantissa(const Decimal& value, int places) {
    const Decimal r = value.rounded(places);
    __int128 mantissa = r.mantissa();
    for (int p = r.places(); p < places; ++p)
        mantissa *= 10;
    if (mantissa > std::numeric_limits<long long>::max() || mantissa < std::numeric_limits<long long>::min())
        return std::nullopt;
    return static_cast<long long>(mantissa);
}

// Binds the fields of a record to ?1..?n in layout order. A decimal that
// cannot be stored is bound as 0 and named in `badField`, so the caller
// refuses the write.
struct FieldBinder {
    sqlite3_stmt* statement;
    int index = 1;
    const char* badField = nullptr;

    template <class T> void integer(const char*, int, const T& value) {
        sqlite3_bind_int64(statement, index++, value);
    }
    template <int Width> void text(const char*, int, const FixedText<Width>& value) {
        if (value.isBlank()) {
            sqlite3_bind_text(statement, index++, "", 0, SQLITE_STATIC);
            return;
        }
        const QByteArray utf8 = value.str().toUtf8();
        sqlite3_bind_text64(statement, index++, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void decimal(const char* name, int, const Decimal& value, DecimalShape shape) {
        auto mantissa = storedMantissa(value, shape.places);
        if (mantissa && !fitsDigits(*mantissa, shape)) mantissa.reset();
        if (!mantissa && !badField) badField = name;
        sqlite3_bind_int64(statement, index++, mantissa.value_or(0));
    }

    // Why the bound record must not be written; empty when it may.
    QString refusal() const {
        return badField
                   ? QStringLiteral("The value of %1 does not fit its field").arg(QLatin1String(badField))
                   : QString();
    }
};

} // namespace scorewell

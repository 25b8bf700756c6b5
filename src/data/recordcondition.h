#pragma once

#include "data/recordfilelayout.h"

#include <QByteArray>

#include <concepts>
#include <functional>

namespace scorewell {

template <class T>
concept BlankTestableField = std::integral<T> || std::same_as<T, Decimal> || requires(const T& text) {
    { text.isBlank() } -> std::same_as<bool>;
};

// A test of single fields of Record, each blank (text) or zero (number),
// combined with !, && and ||. It runs on a record in memory, and as SQL
// inside the file, where it answers as it would for the record read into a
// buffer: a number is zero when the buffer's field would be (an 8-bit field
// holding 256 is not), a text is blank when the first characters that fit
// the field are all blanks.
template <class Record> class RecordCondition {
public:
    template <BlankTestableField T> static RecordCondition blank(T Record::*field) {
        RecordCondition c;
        c.m_test = [field](const Record& r) { return isBlank(r.*field); };
        const Record probe{};
        Renderer renderer{&(probe.*field), {}};
        RecordLayout<Record>::visit(probe, renderer);
        c.m_sql = renderer.sql;
        return c;
    }
    // Not blank: a text with a character, a number that is not zero.
    template <BlankTestableField T> static RecordCondition set(T Record::*field) { return !blank(field); }

    RecordCondition operator!() const {
        RecordCondition c;
        c.m_test = [test = m_test](const Record& r) { return !test(r); };
        c.m_sql = "NOT (" + m_sql + ")";
        return c;
    }
    friend RecordCondition operator&&(const RecordCondition& a, const RecordCondition& b) {
        RecordCondition c;
        c.m_test = [x = a.m_test, y = b.m_test](const Record& r) { return x(r) && y(r); };
        c.m_sql = "(" + a.m_sql + ") AND (" + b.m_sql + ")";
        return c;
    }
    friend RecordCondition operator||(const RecordCondition& a, const RecordCondition& b) {
        RecordCondition c;
        c.m_test = [x = a.m_test, y = b.m_test](const Record& r) { return x(r) || y(r); };
        c.m_sql = "(" + a.m_sql + ") OR (" + b.m_sql + ")";
        return c;
    }

    bool operator()(const Record& record) const { return m_test(record); }
    // The test as an SQL expression over the record's columns; it names
    // columns only, never a value.
    const QByteArray& sql() const { return m_sql; }

private:
    RecordCondition() = default;

    template <class T> static bool isBlank(const T& value) {
        if constexpr (std::integral<T>)
            return value == 0;
        else if constexpr (std::same_as<T, Decimal>)
            return value.isZero();
        else
            return value.isBlank();
    }

    // Writes the SQL test of the one field at `target`.
    struct Renderer {
        const void* target;
        QByteArray sql;

        static QByteArray column(const char* base, int hole) {
            return hole > 0 ? QByteArray(base) + QByteArray::number(hole) : QByteArray(base);
        }
        template <class T> void integer(const char* base, int hole, const T& value) {
            if (&value != target) return;
            // A stored number that does not fit its field is damage that the
            // read reports, so it never counts as blank here.
            sql = column(base, hole) + " = 0";
        }
        template <int Width> void text(const char* base, int hole, const FixedText<Width>& value) {
            if (&value == target) sql = "rtrim(" + column(base, hole) + ", ' ') = ''";
        }
        void decimal(const char* base, int hole, const Decimal& value, DecimalShape) {
            if (&value == target) sql = column(base, hole) + " = 0"; // the stored mantissa
        }
    };

    std::function<bool(const Record&)> m_test;
    QByteArray m_sql;
};

} // namespace scorewell

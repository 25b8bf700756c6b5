#pragma once

#include <sqlite3.h>

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scorewell {

// The checksum a record keeps of its fields in the column CHECKSUM, over
// every field value in layout order (docs/FILE-FORMAT.md, "Checksums"). A
// value changed inside a record, which SQLite cannot see, then no longer
// matches it.
class RecordChecksum {
public:
    explicit RecordChecksum(std::uint64_t seed = Offset) : m_hash(seed) {}
    void add(sqlite3_value* value) {
        // Most fields are integers: mixed a word at a time, so a read pays little.
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_INTEGER) [[likely]]
            word(static_cast<std::uint64_t>(sqlite3_value_int64(value)));
        else
            addOther(value, type);
    }
    // An integer value, its type known.
    void addInteger(std::int64_t value) { word(static_cast<std::uint64_t>(value)); }
    std::int64_t value() const { return static_cast<std::int64_t>(m_hash); }

private:
    static constexpr std::uint64_t Offset = 14695981039346656037ULL;
    void word(std::uint64_t value) {
        m_hash = (m_hash ^ value) * 0x9E3779B97F4A7C15ULL;
        m_hash ^= m_hash >> 29;
    }
    void addOther(sqlite3_value* value, int type);
    void bytes(const void* data, std::size_t size);
    std::uint64_t m_hash;
};

// SQLite takes at most 127 arguments a call: the SQL of checksumOf()
// computes a checksum in calls of this many values each, every call
// continuing from the one before.
inline constexpr std::size_t ChecksumValuesPerCall = 100;

// The checksum of a record's fields taken one value at a time in layout
// order, equal to what the SQL of checksumOf() computes over the same
// values: a reader that holds the values of every field checks the record
// with it and leaves the SQL without the checksum's calls.
class FieldsChecksum {
public:
    void add(sqlite3_value* value) {
        next();
        m_sum.add(value);
    }
    void addInteger(std::int64_t value) {
        next();
        m_sum.addInteger(value);
    }
    std::int64_t value() const { return m_sum.value(); }

private:
    // The SQL hands each call's checksum on to the next as its seed, and a seed of 0 starts again.
    void next() {
        if (m_left-- == 0) [[unlikely]] {
            m_left = ChecksumValuesPerCall - 1;
            if (m_sum.value() == 0) m_sum = RecordChecksum();
        }
    }

    RecordChecksum m_sum;
    std::size_t m_left = ChecksumValuesPerCall; // values before the next call of the SQL
};

// Registers on `db` the SQL functions the record SQL uses:
// scorewell_checksum(seed, v...) continues a checksum over its values (0 as
// the seed starts one), and scorewell_verify(position, stored, computed)
// answers 1 when they match, else fails the statement with the message of
// a damaged record.
int registerRecordChecksum(sqlite3* db);

// Whether `stored`, the value of a record's CHECKSUM, is the checksum `computed` of its fields.
inline bool checksumMatches(sqlite3_value* stored, std::int64_t computed) {
    return sqlite3_value_type(stored) == SQLITE_INTEGER && sqlite3_value_int64(stored) == computed;
}

// SQL computing the checksum of `values` (column names or parameters), in
// calls of at most a hundred values each: SQLite takes at most 127
// arguments a call.
QByteArray checksumOf(const std::vector<QByteArray>& values);

} // namespace scorewell

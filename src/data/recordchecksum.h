#pragma once

#include <sqlite3.h>

#include <QByteArray>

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
    void add(sqlite3_value* value);
    std::int64_t value() const { return static_cast<std::int64_t>(m_hash); }

private:
    static constexpr std::uint64_t Offset = 14695981039346656037ULL;
    void word(std::uint64_t value);
    void bytes(const void* data, std::size_t size);
    std::uint64_t m_hash;
};

// Registers on `db` the SQL functions the record SQL uses:
// scorewell_checksum(seed, v...) continues a checksum over its values (0 as
// the seed starts one), and scorewell_verify(position, stored, computed)
// answers 1 when they match, else fails the statement with the message of
// a damaged record.
int registerRecordChecksum(sqlite3* db);

// SQL computing the checksum of `values` (column names or parameters), in
// calls of at most a hundred values each: SQLite takes at most 127
// arguments a call.
QByteArray checksumOf(const std::vector<QByteArray>& values);

} // namespace scorewell

/*
 * Makes the record checksum available inside SQL: one function computes it from a seed and field
 * values, another compares a stored checksum with a computed one and fails the statement when they
 * differ. checksumOf() writes nested calls of the first, so registerRecordChecksum() must have run
 * on a connection before such SQL is prepared there.
 */
#include "data/recordchecksum.h"

#include "data/recordfailure.h"

#include <QString>

#include <cstring>

namespace scorewell {

namespace {

void checksum(sqlite3_context* context, int count, sqlite3_value** values) {
    const sqlite3_int64 seed = sqlite3_value_int64(values[0]);
    RecordChecksum sum(seed == 0 ? RecordChecksum().value() : static_cast<std::uint64_t>(seed));
    for (int i = 1; i < count; ++i)
        sum.add(values[i]);
    sqlite3_result_int64(context, sum.value());
}

void verify(sqlite3_context* context, int, sqlite3_value** values) {
    if (checksumMatches(values[1], sqlite3_value_int64(values[2]))) [[likely]] {
        sqlite3_result_int(context, 1);
        return;
    }
    const QByteArray message = checksumMismatch(sqlite3_value_int64(values[0])).toUtf8();
    sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
}

} // namespace

void RecordChecksum::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        m_hash = (m_hash ^ p[i]) * 1099511628211ULL;
}

void RecordChecksum::addOther(sqlite3_value* value, int type) {
    const void* data = type == SQLITE_BLOB ? sqlite3_value_blob(value) : sqlite3_value_text(value);
    // Asked for only after the value was fetched: reading a real as text converts it, and the
    // length must be that of the converted text.
    const int size = sqlite3_value_bytes(value);
    // Type and length go in ahead of the bytes, so NULL and an empty text still differ, as do the
    // values ab, c and a, bc.
    word((static_cast<std::uint64_t>(type) << 32) | static_cast<std::uint32_t>(size));
    if (data) bytes(data, static_cast<std::size_t>(size));
}

int registerRecordChecksum(sqlite3* db) {
    constexpr int Flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    int rc = sqlite3_create_function_v2(db, "scorewell_checksum", -1, Flags, nullptr, &checksum, nullptr,
                                        nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "scorewell_verify", 3, Flags, nullptr, &verify, nullptr, nullptr,
                                        nullptr);
    return rc;
}

QByteArray checksumOf(const std::vector<QByteArray>& values) {
    QByteArray sql = "0";
    // With 250 values the first hundred sit in the innermost call and the last fifty in the
    // outermost; an empty list leaves the plain seed 0.
    for (std::size_t first = 0; first < values.size(); first += ChecksumValuesPerCall) {
        QByteArray call = "scorewell_checksum(" + sql;
        for (std::size_t i = first; i < std::min(values.size(), first + ChecksumValuesPerCall); ++i)
            call += ", " + values[i];
        sql = call + ")";
    }
    return sql;
}

} // namespace scorewell

/*
 * Ties a prepared statement's lifetime to its owning object: a move passes the handle on, so it is
 * finalized once, by whichever object holds it last.
 */
#pragma once

#include <sqlite3.h>

#include <utility>

namespace scorewell {

// Owns one prepared SQLite statement.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~SqliteStatement() { sqlite3_finalize(m_statement); }
    SqliteStatement(SqliteStatement&& other) noexcept
        : m_statement(std::exchange(other.m_statement, nullptr)) {}
    // Swapping leaves the old statement with `other`, whose destructor finalizes it, so it can
    // outlive the assignment; assigning an object to itself changes nothing.
    SqliteStatement& operator=(SqliteStatement&& other) noexcept {
        std::swap(m_statement, other.m_statement);
        return *this;
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* get() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

    int step() { return sqlite3_step(m_statement); }
    void reset() {
        if (m_statement) sqlite3_reset(m_statement);
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace scorewell

#pragma once

#include "data/sqliteconnection.h"

#include <sqlite3.h>

#include <memory>

namespace scorewell {

// The values of one row by column: the result of a stepped statement.
struct StatementRow {
    sqlite3_stmt* statement;

    int type(int column) const { return sqlite3_column_type(statement, column); }
    long long integer(int column) const { return sqlite3_column_int64(statement, column); }
    int bytes(int column) const { return sqlite3_column_bytes(statement, column); }
    const char* text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
};

// Some of the same values, handed to one call of a row function as its
// arguments. Reading an argument skips the checks and the locking each
// column call of a statement makes, which a pass over thousands of rows of
// a hundred columns each pays for over and over.
struct ArgumentRow {
    sqlite3_value** values;
    const int* argumentOf; // per column: the argument that holds it, or -1

    int type(int column) const { return sqlite3_value_type(values[argumentOf[column]]); }
    long long integer(int column) const { return sqlite3_value_int64(values[argumentOf[column]]); }
    int bytes(int column) const { return sqlite3_value_bytes(values[argumentOf[column]]); }
    const char* text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_value_text(values[argumentOf[column]]));
    }
};

// One value handed to a row function, read as the only column of a row.
struct OneValue {
    sqlite3_value* value;

    int type(int) const { return sqlite3_value_type(value); }
    long long integer(int) const { return sqlite3_value_int64(value); }
    int bytes(int) const { return sqlite3_value_bytes(value); }
    const char* text(int) const { return reinterpret_cast<const char*>(sqlite3_value_text(value)); }
};

// A function of one connection's SQL, there while this lives: `call` is
// handed `target` and the arguments of each call. It is only for the
// program's own statements (never for the file's schema, triggers or
// views). What SQLite keeps of it forgets `target` first, so a function it
// could not give up (while a statement runs) only fails when called.
class RowFunction {
public:
    using Call = void (*)(void* target, sqlite3_context* context, int count, sqlite3_value** values);

    RowFunction(SqliteConnection& db, const char* name, Call call, void* target)
        : m_db(db.get()), m_name(name) {
        auto slot = std::make_unique<Slot>(Slot{call, target});
        m_slot = slot.get();
        // SQLite owns the slot from here on, and frees it when it fails too.
        m_ok = m_db && sqlite3_create_function_v2(m_db, m_name, -1, Flags, slot.release(), &invoke, nullptr,
                                                  nullptr, &Slot::free) == SQLITE_OK;
    }
    ~RowFunction() {
        if (!m_ok) return;
        m_slot->target = nullptr;
        sqlite3_create_function_v2(m_db, m_name, -1, Flags, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    RowFunction(const RowFunction&) = delete;
    RowFunction& operator=(const RowFunction&) = delete;

    explicit operator bool() const { return m_ok; }

private:
    static constexpr int Flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;

    struct Slot {
        Call call;
        void* target;
        static void free(void* slot) { delete static_cast<Slot*>(slot); }
    };

    static void invoke(sqlite3_context* context, int count, sqlite3_value** values) {
        const auto* slot = static_cast<const Slot*>(sqlite3_user_data(context));
        if (!slot->target) {
            sqlite3_result_error(context, "the reader of these rows is gone", -1);
            return;
        }
        slot->call(slot->target, context, count, values);
    }

    sqlite3* m_db;
    const char* m_name;
    Slot* m_slot = nullptr; // SQLite's
    bool m_ok = false;
};

} // namespace scorewell

/*
 * Runs SQL on one SQLite connection and turns a failure to open, prepare, step or execute into
 * std::runtime_error. query prepares, binds and steps a statement within one call and returns
 * copied values, so its rows do not depend on the statement. A Transaction begins when it is made
 * and rolls back when it goes out of scope without a successful commit.
 */
#include "standin/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace standin {

namespace {

constexpr int busyMillis = 5000;

// Finalizes the statement on every way out of query, exceptions included. Finalizing null, as
// after a failed prepare, does nothing.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite mostly gives a handle even when opening fails, and a constructor that throws gets
        // no destructor call, so it is closed here, after its message has been copied.
        sqlite3_close(db_);
        throw std::runtime_error(path + ": " + why);
    }
    // Set before the first statement, so that the switch to WAL also waits up to 5 seconds for
    // another connection's lock.
    sqlite3_busy_timeout(db_, busyMillis);
    exec("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
}

Database::~Database() {
    sqlite3_close(db_);
}

void Database::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + why);
    }
}

std::vector<Database::Row> Database::query(const std::string& sql, const std::vector<Value>& values) {
    Statement statement;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, the vector from 0.
        const int at = static_cast<int>(i + 1);
        if (const auto* n = std::get_if<int64_t>(&values[i])) {
            sqlite3_bind_int64(statement.handle, at, *n);
        } else if (const auto* text = std::get_if<std::string>(&values[i])) {
            sqlite3_bind_text(statement.handle, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(statement.handle, at);
        }
    }
    std::vector<Row> rows;
    while (true) {
        const int step = sqlite3_step(statement.handle);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement.handle); ++c) {
            switch (sqlite3_column_type(statement.handle, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement.handle, c)));
                    break;
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                // Reals and blobs come out as strings too, so a stored 1.5 gives "1.5". The byte
                // count keeps zero bytes inside the value.
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, c));
                    row.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(statement.handle, c)));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<int64_t> Database::number(const std::string& sql, const std::vector<Value>& values) {
    const auto rows = query(sql, values);
    // An SQL NULL, such as MAX over no rows, gives none and not 0.
    if (rows.empty() || rows[0].empty() || std::holds_alternative<std::nullptr_t>(rows[0][0])) return std::nullopt;
    return integerOf(rows[0][0]);
}

Database::Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock at once, so a transaction that reads first cannot fail later
    // on getting it.
    db_.exec("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.exec("ROLLBACK");
    } catch (const std::exception&) {
        // Nothing more can be done; SQLite rolls back a transaction the connection leaves open.
    }
}

void Database::Transaction::commit() {
    db_.exec("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    done_ = true;
}

int64_t integerOf(const Database::Value& value) {
    if (const auto* n = std::get_if<int64_t>(&value)) return *n;
    if (const auto* text = std::get_if<std::string>(&value)) {
        try {
            // Reads leading digits, so "12abc" gives 12, while "abc" or a number too large ends as
            // 0.
            return std::stoll(*text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string textOf(const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* n = std::get_if<int64_t>(&value)) return std::to_string(*n);
    return "";
}

}  // namespace standin

// A SQLite database with prepared statements whose values are always bound, never written into the SQL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class Database {
public:
    using Value = std::variant<std::nullptr_t, int64_t, std::string>;
    using Row = std::vector<Value>;

    // Opens (and makes) the file; throws with the reason when it cannot.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without values (the schema).
    void exec(const std::string& sql);
    // Runs one statement with `values` bound to its ?s and returns its rows.
    std::vector<Row> query(const std::string& sql, const std::vector<Value>& values = {});
    // The first column of the first row as a number, or none.
    std::optional<int64_t> number(const std::string& sql, const std::vector<Value>& values = {});

    // A transaction that rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void commit();

    private:
        Database& db_;
        bool done_ = false;
    };

private:
    sqlite3* db_ = nullptr;
};

// A row's values by column.
int64_t integerOf(const Database::Value& value);
std::string textOf(const Database::Value& value);

}  // namespace standin

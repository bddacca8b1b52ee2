// The one small wrapper around SQLite's C interface: a connection, prepared statements and transactions,
// each released by its destructor. Failures throw DatabaseError carrying SQLite's result code.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace records {

class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The primary result code (SQLITE_BUSY, SQLITE_FULL, ...).
    int code() const { return code_ & 0xff; }

  private:
    int code_;
};

class Statement;

class Database {
  public:
    // ReadWrite opens only a file that is there.
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    Database(const std::string& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql);
    // The first column of the first row of a query returning one integer.
    std::int64_t integer(const char* sql);
    bool readOnly() const;
    void busyTimeout(int ms);
    std::int64_t lastInsertId() const;
    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(int rc) const;

  private:
    sqlite3* db_ = nullptr;
};

class Statement {
  public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, const std::string& text);
    // True while a row is ready; false when done.
    bool step();
    // Steps to the end and makes the statement ready to run again.
    void run();
    void reset();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

  private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Transaction {
  public:
    // Immediate takes the write lock at once, so a busy file fails before any work is done.
    enum class Kind { Deferred, Immediate };

    Transaction(Database& db, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool open_ = true;
};

} // namespace records

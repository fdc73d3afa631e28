// The services' SQLite file. Values go in as bound parameters, never as SQL text, and rows come out as JSON objects
// keyed by column name. Every failure throws std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/json.h"

struct sqlite3;

namespace veyra::backend {

class Database {
 public:
  /// Makes the file, and its folder, readable by the owner only.
  explicit Database(const std::filesystem::path& file);

  /// Any number of statements without parameters.
  void Script(const char* sql);

  template <class... Args>
  std::vector<Json> Rows(const char* sql, const Args&... args) {
    return Execute(sql, {Json(args)...});
  }
  /// The first row, or null.
  template <class... Args>
  Json Row(const char* sql, const Args&... args) {
    auto rows = Rows(sql, args...);
    return rows.empty() ? Json() : std::move(rows.front());
  }
  /// The first column of the first row, or null.
  template <class... Args>
  Json Value(const char* sql, const Args&... args) {
    const Json row = Row(sql, args...);
    return row.IsNull() ? Json() : row.Members().front().second;
  }
  template <class... Args>
  bool Exists(const char* sql, const Args&... args) {
    return !Rows(sql, args...).empty();
  }
  /// Whether the statement changed a row.
  template <class... Args>
  bool Run(const char* sql, const Args&... args) {
    Rows(sql, args...);
    return ChangedRows();
  }

 private:
  friend class Transaction;

  std::vector<Json> Execute(const char* sql, const std::vector<Json>& args);
  bool ChangedRows() const;
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::mutex turn_;
};

/// Has the database to itself while it lives, and undoes what was not committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  std::lock_guard<std::mutex> turn_;
};

}  // namespace veyra::backend

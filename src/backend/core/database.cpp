#include "backend/core/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace veyra::backend {
namespace {

constexpr int kBusyMilliseconds = 5000;

void CreatePrivately(const std::filesystem::path& file) {
  MakePrivateFolder(file.parent_path());
  // SQLite gives its journal the permissions of the database.
  const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) ::close(descriptor);
}

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, index);
  if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.Int64());
  const std::string text = value.IsString() ? value.String() : value.Dump();
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  CreatePrivately(file);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  Script("PRAGMA foreign_keys = ON; PRAGMA journal_mode = TRUNCATE");
}

void Database::Script(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

std::vector<Json> Database::Execute(const char* sql, const std::vector<Json>& args) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const Json& arg : args) Check(Bind(statement, ++index, arg));

  std::vector<Json> rows;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back(Json::Object());
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
  }
  if (step != SQLITE_DONE) Check(step);
  return rows;
}

bool Database::ChangedRows() const { return sqlite3_changes(connection_.get()) > 0; }

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

Transaction::Transaction(Database& db) : db_(db), turn_(db.turn_) { db_.Script("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  sqlite3* connection = db_.connection_.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { db_.Script("COMMIT"); }

}  // namespace veyra::backend

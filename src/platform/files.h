// Reading and writing the player's files so that nothing is lost. Every file the game keeps goes through here.
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veyra {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxFileBytes = 32 << 20;

/// Replaces the file, readable by its owner only, and makes its folders. After a kill or a FileError the file is the
/// old one or the new one.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);
/// None when there is no such file. Throws FileError when it is there but cannot be read, or is larger than the limit.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);
/// Moves a file that cannot be read to a new name beside it, which overwrites nothing. Throws FileError.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Makes the folder and its parents; a new one is open to its owner only. Throws FileError.
void MakePrivateFolder(const std::filesystem::path& path);

/// A file of the player's that is never written over while it holds something that could not be read.
class GuardedFile {
 public:
  /// `contents` names it in the log: "save".
  GuardedFile(std::filesystem::path path, std::string contents)
      : path_(std::move(path)), contents_(std::move(contents)) {}

  const std::filesystem::path& path() const { return path_; }
  /// As ReadFile.
  std::optional<std::string> Read(std::size_t maxBytes = kMaxFileBytes);
  /// Sets the file aside. When that fails, each write tries it again first.
  void MarkUnreadable();
  /// As WriteFileSafely.
  void Write(std::string_view bytes);

 private:
  void ClearTheWay();

  std::filesystem::path path_;
  std::string contents_;
  bool unreadableInTheWay_ = false;
};

/// Writes a file on a thread beside the frame loop, one write at a time and in the order asked, since serialising and
/// syncing a large file can take many frames' time. Of the writes waiting, only the newest is made. The writes of all
/// files keep one order between them.
class WriteBehind {
 public:
  WriteBehind() = default;
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  /// Waits for the writes.
  ~WriteBehind() { Await(); }

  /// `write` tells whether it succeeded. It runs in the frame when no thread can be had.
  void Post(std::function<bool()> write);
  /// Writes the bytes with WriteFileSafely. A failure is logged as "The WHAT could not be written", and told as failed.
  void PostFile(std::filesystem::path path, std::string bytes, std::string what);
  /// Whether each write that has ended and was made succeeded, oldest first; with `wait`, of every write asked for. One
  /// that threw is logged and failed.
  std::vector<bool> TakeEnded(bool wait);
  /// Blocks until every write asked for has ended, and leaves their outcomes to TakeEnded.
  void Await() const;

 private:
  /// None when a newer write made it needless.
  using Outcome = std::optional<bool>;

  std::deque<std::shared_future<Outcome>> writes_;
  std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
};

enum class WriteStep { Create, Write, Sync, Rename };

/// For tests: while it lives, every write of a file with this name fails at the step, as on a full disk.
class WriteFault {
 public:
  WriteFault(std::string fileName, WriteStep step);
  ~WriteFault();
  WriteFault(const WriteFault&) = delete;
  WriteFault& operator=(const WriteFault&) = delete;

  static bool Strikes(const std::filesystem::path& path, WriteStep step);

 private:
  std::string fileName_;
  WriteStep step_;
};

}  // namespace veyra

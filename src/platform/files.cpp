/*
 * Replaces files by way of a temporary one, reads them within a size limit, and moves unreadable
 * ones to a new name. GuardedFile clears an unreadable file out of the way before it writes, and
 * WriteBehind runs writes on other threads. There each write waits for the one posted before it,
 * through whichever WriteBehind, by way of lastPosted. A counter in each WriteBehind lets it skip
 * writes that a newer one has overtaken.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kMaxSetAside = 10000;

// Guards the list because Strikes may run on a writer's thread while a fault is added or removed.
std::mutex faultsMutex;
std::vector<const WriteFault*> faults;

// Writes of every file reach the disk in the order they were asked for, so that no file runs ahead of another that it
// speaks for: a reward marked as paid in the preferences before the save that holds it would be lost to a kill.
std::mutex lastPostedMutex;
std::shared_future<std::optional<bool>> lastPosted;

// The default argument reads errno at the call, so call this before anything else can change it.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error = errno) {
  throw FileError(fmt::format("cannot {} {}: {}", what, path.string(), std::generic_category().message(error)));
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() {
    if (valid()) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool valid() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

void WriteAll(const Descriptor& file, std::string_view bytes, const fs::path& path) {
  // A write may take only a part: when 4 of 10 bytes are taken, the next round offers the last 6.
  // An interrupted one is tried again with the same bytes.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

// The sync must come before the rename, or a power cut could leave the file's name on bytes that
// never reached the disk. Before each step, reach lets a WriteFault stop it as a full disk would.
void WriteThrough(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
  const auto reach = [&](WriteStep step) {
    if (WriteFault::Strikes(path, step)) Fail("write", path, ENOSPC);
  };
  reach(WriteStep::Create);
  // What a killed run left is removed, so that the new file has its own mode and is no link.
  ::unlink(temporary.c_str());
  const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly));
  if (!file.valid()) Fail("write", path);
  reach(WriteStep::Write);
  WriteAll(file, bytes, path);
  reach(WriteStep::Sync);
  if (::fsync(file.number()) != 0) Fail("write", path);
  reach(WriteStep::Rename);
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void SyncFolder(const fs::path& path) {
  const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.number());
}

}  // namespace

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  MakePrivateFolder(folder);
  // It lies in the same folder, so that the rename stays within one file system and replaces the
  // target in one step.
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteThrough(temporary, path, bytes);
  } catch (const FileError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(folder);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would wait for ever.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) {
    if (errno == ENOENT) return std::nullopt;
    Fail("read", path);
  }
  std::string bytes;
  char buffer[1 << 16];
  while (const ssize_t count = ::read(file.number(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
    // Checked after each piece, so that a huge file is given up on at most one buffer past the
    // limit.
    if (bytes.size() > maxBytes) Fail("read", path, EFBIG);
  }
  return bytes;
}

fs::path SetAside(const fs::path& path) {
  for (int number = 1; number <= kMaxSetAside; ++number) {
    const fs::path aside = fmt::format("{}.unreadable-{}", path.string(), number);
    std::error_code ignored;
    // The status is that of a link itself, so even a link to nothing counts as a name in use. With
    // "-1" taken, the file gets "-2".
    if (fs::exists(fs::symlink_status(aside, ignored))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
  }
  Fail("set aside", path, EEXIST);
}

void MakePrivateFolder(const fs::path& path) {
  std::error_code error;
  // The call is true only when it made the folder, so one that was already there keeps its mode.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  if (error) Fail("make the folder", path, error.value());
}

std::optional<std::string> GuardedFile::Read(std::size_t maxBytes) {
  // Each read starts afresh. The caller judges the contents, and calls MarkUnreadable before the
  // next Write if they are no good.
  unreadableInTheWay_ = false;
  return ReadFile(path_, maxBytes);
}

void GuardedFile::MarkUnreadable() {
  unreadableInTheWay_ = true;
  try {
    ClearTheWay();
  } catch (const FileError& error) {
    LogError("The unreadable {} could not be set aside: {}", contents_, error.what());
  }
}

void GuardedFile::Write(std::string_view bytes) {
  ClearTheWay();
  WriteFileSafely(path_, bytes);
}

// The flag falls only once SetAside has succeeded. When that throws, Write ends before it touches
// the file, and the next Write tries again.
void GuardedFile::ClearTheWay() {
  if (!unreadableInTheWay_) return;
  LogWarning("The unreadable {} is kept as {}", contents_, SetAside(path_).string());
  unreadableInTheWay_ = false;
}

// If 2 and 3 are posted while 1 is being written, 2 finds the counter at 3 and returns none, and
// then 3 is written. The lock is held from reading lastPosted until it is replaced, so that no two
// writes follow the same one.
void WriteBehind::Post(std::function<bool()> write) {
  const int number = ++*latest_;
  const std::lock_guard order(lastPostedMutex);
  std::shared_future<Outcome> before = lastPosted;
  // Shared, so that it is still here for the frame when no thread can be had.
  auto shared = std::make_shared<std::function<bool()>>(std::move(write));
  auto job = [shared, before, latest = latest_, number]() mutable -> Outcome {
    // The earlier future is let go after the wait, so that finished writes do not hold one another
    // in an ever longer chain.
    if (before.valid()) std::exchange(before, {}).wait();
    if (*latest != number) return std::nullopt;
    return (*shared)();
  };
  try {
    writes_.push_back(std::async(std::launch::async, std::move(job)).share());
  } catch (const std::system_error& error) {
    LogWarning("A file is written in the frame, as no thread could be had: {}", error.what());
    if (before.valid()) before.wait();
    // The promise gives this write the same kind of future as the others, exception included, so
    // TakeEnded need not tell them apart.
    std::promise<Outcome> done;
    try {
      done.set_value((*shared)());
    } catch (...) {
      done.set_exception(std::current_exception());
    }
    writes_.push_back(done.get_future().share());
  }
  lastPosted = writes_.back();
}

void WriteBehind::PostFile(fs::path path, std::string bytes, std::string what) {
  Post([path = std::move(path), bytes = std::move(bytes), what = std::move(what)] {
    try {
      WriteFileSafely(path, bytes);
      return true;
    } catch (const FileError& error) {
      LogError("The {} could not be written: {}", what, error.what());
      return false;
    }
  });
}

std::vector<bool> WriteBehind::TakeEnded(bool wait) {
  std::vector<bool> outcomes;
  while (!writes_.empty()) {
    const std::shared_future<Outcome>& oldest = writes_.front();
    // Stopping at the first unfinished write keeps the outcomes in the order of posting.
    if (!wait && oldest.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
    Outcome outcome = false;
    try {
      outcome = oldest.get();
    } catch (const std::exception& error) {
      // Thrown on the writer's thread, it would otherwise surface in whatever waited next, such as a load.
      LogError("A file could not be written: {}", error.what());
    }
    writes_.pop_front();
    if (outcome) outcomes.push_back(*outcome);
  }
  return outcomes;
}

void WriteBehind::Await() const {
  for (const auto& write : writes_) write.wait();
}

WriteFault::WriteFault(std::string fileName, WriteStep step) : fileName_(std::move(fileName)), step_(step) {
  const std::lock_guard lock(faultsMutex);
  faults.push_back(this);
}

WriteFault::~WriteFault() {
  const std::lock_guard lock(faultsMutex);
  std::erase(faults, this);
}

bool WriteFault::Strikes(const fs::path& path, WriteStep step) {
  const std::lock_guard lock(faultsMutex);
  return std::ranges::any_of(
      faults, [&](const WriteFault* fault) { return fault->step_ == step && path.filename() == fault->fileName_; });
}

}  // namespace veyra

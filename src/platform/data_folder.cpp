/*
 * Claims a folder for one running game by locking it, and opens a pipe there through which later
 * starts pass it links. The lock is taken before the pipe is touched, so only the holder makes,
 * reads or removes it. HandOver works on the path alone, and TakeLinks joins the bytes back into
 * whole lines.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

/// A named pipe, so that the tokens in a link never lie on the disk.
constexpr const char* kLinksName = "links";
constexpr std::size_t kMaxLinkBytes = 32 << 10;

bool IsPipe(const fs::path& path) {
  std::error_code ignored;
  return fs::is_fifo(path, ignored);
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
  MakePrivateFolder(path_);
  // The lock is the folder's own, and ends with the process however that ends.
  lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) throw FileError(fmt::format("cannot open the folder {}: {}", path_.string(), std::strerror(errno)));
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw DataFolderInUse(fmt::format("the game is already running with the data folder {}", path_.string()));
  }
  // A pipe left by a killed run makes mkfifo fail and is used again. If something else bears the
  // name, links_ stays -1 and no links are taken.
  const fs::path links = path_ / kLinksName;
  ::mkfifo(links.c_str(), S_IRUSR | S_IWUSR);
  if (IsPipe(links)) links_ = ::open(links.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

DataFolder::~DataFolder() {
  // The pipe goes while the lock is still held. Later, another game could have the folder, and
  // this would unlink that game's pipe.
  if (links_ >= 0) {
    ::unlink((path_ / kLinksName).c_str());
    ::close(links_);
  }
  ::close(lock_);
}

fs::path DataFolder::DataHome() {
  if (const char* given = std::getenv("XDG_DATA_HOME"); given && fs::path(given).is_absolute()) return given;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw FileError("there is no home folder; name a folder with --data-dir");
  return fs::path(home) / ".local" / "share";
}

fs::path DataFolder::DefaultPath() { return DataHome() / "veyra-tides"; }

bool DataFolder::HandOver(const fs::path& path, std::string_view link) {
  const fs::path links = path / kLinksName;
  if (!IsPipe(links) || link.size() >= kMaxLinkBytes || link.find('\n') != link.npos) return false;
  // Without a reader this open fails at once, so a pipe left by a killed game is not mistaken for
  // a running one.
  const int pipe = ::open(links.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (pipe < 0) return false;
  const std::string line = std::string(link) + '\n';
  const bool taken = ::write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(pipe);
  return taken;
}

// Reads at most 4096 bytes a call and never waits. A line of 10001 bytes comes as 4096, 4096 and
// 1809, and the third call returns it.
std::vector<std::string> DataFolder::TakeLinks() {
  std::vector<std::string> links;
  char buffer[4096];
  const ssize_t count = links_ < 0 ? 0 : ::read(links_, buffer, sizeof buffer);
  for (ssize_t index = 0; index < count; ++index) {
    if (buffer[index] == '\n') {
      links.push_back(std::exchange(unfinishedLink_, {}));
    } else if (unfinishedLink_.size() < kMaxLinkBytes) {
      unfinishedLink_ += buffer[index];
    }
  }
  return links;
}

}  // namespace veyra

/*
 * Appends lines to a file and sets it aside before a line would take it past the limit.
 */
#include "platform/bounded_file.h"

namespace veyra {

namespace fs = std::filesystem;

BoundedFile::BoundedFile(fs::path path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) { Open(); }

void BoundedFile::Open() {
  stream_ = std::ofstream(path_, std::ios::app | std::ios::binary);
  std::error_code error;
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, error);
  size_ = fs::file_size(path_, error);
  if (error) size_ = 0;
}

void BoundedFile::AppendLine(std::string_view line) {
  // Leaves one byte for the line break, so even the longest line fits an empty file.
  line = line.substr(0, maxBytes_ - 1);
  if (size_ + line.size() >= maxBytes_) {
    std::error_code error;
    fs::rename(path_, path_.string() + ".1", error);
    // If the file is still there, the line is dropped; if it has vanished, Open starts a new one.
    if (error && fs::exists(path_, error)) return;
    Open();
  }
  // Clears an earlier failure, which would otherwise block every later write.
  stream_.clear();
  stream_ << line << std::endl;
  size_ += line.size() + 1;
}

}  // namespace veyra

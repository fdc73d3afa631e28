// A file of lines that never grows past a size: when it is full it becomes NAME.1, and a new one begins.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace veyra {

class BoundedFile {
 public:
  BoundedFile(std::filesystem::path path, std::size_t maxBytes);

  /// A line that cannot be written is dropped.
  void AppendLine(std::string_view line);

 private:
  void Open();

  std::filesystem::path path_;
  std::size_t maxBytes_;
  std::size_t size_ = 0;
  std::ofstream stream_;
};

}  // namespace veyra

#include "engine/assets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace veyra {

namespace {

std::string BesidePrograms(const char* path) {
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  return (program.parent_path() / path).lexically_normal().string();
}

}  // namespace

const std::string& AssetsDirectory() {
  static const std::string directory = BesidePrograms("../share/veyra-tides");
  return directory;
}

const std::string& ModulesDirectory() {
  static const std::string directory = BesidePrograms("../lib/veyra-tides");
  return directory;
}

std::optional<std::string> ReadAsset(std::string_view path) {
  const std::string whole = (AssetsDirectory() + "/").append(path);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(whole.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  // Pictures are megabytes, read on several threads at once: the first read asks for one byte more than the file
  // holds, so that the buffer is made once, at its size, and the end is found at once.
  constexpr std::size_t kChunk = 64 << 10;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(whole, unknown);
  std::size_t wanted = unknown ? kChunk : static_cast<std::size_t>(size) + 1;
  std::string content;
  for (;;) {
    const std::size_t had = content.size();
    content.resize(had + wanted);
    const std::size_t read = std::fread(content.data() + had, 1, wanted, file.get());
    content.resize(had + read);
    if (read < wanted) break;
    wanted = kChunk;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

std::vector<std::string> ListAssets(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code missing;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(AssetsDirectory()) / folder, missing)) {
    if (entry.is_regular_file()) paths.push_back((folder / entry.path().filename()).string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace veyra

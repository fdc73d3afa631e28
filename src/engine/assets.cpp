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
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen((AssetsDirectory() + "/").append(path).c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string content;
  constexpr std::size_t kChunk = 64 << 10;
  for (std::size_t read = kChunk; read == kChunk;) {
    const std::size_t had = content.size();
    content.resize(had + kChunk);
    read = std::fread(content.data() + had, 1, kChunk, file.get());
    content.resize(had + read);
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

#include "engine/assets.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace veyra {

namespace {

std::string BesidePrograms(const char* path) {
  char* base = SDL_GetBasePath();
  std::filesystem::path programs = base ? base : "";
  SDL_free(base);
  return (programs / path).lexically_normal().string();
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
  std::size_t size = 0;
  void* bytes = SDL_LoadFile((AssetsDirectory() + "/").append(path).c_str(), &size);
  if (!bytes) return std::nullopt;
  std::string content(static_cast<char*>(bytes), size);
  SDL_free(bytes);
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

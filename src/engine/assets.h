// Where the built assets and modules lie, and reading the assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

/// Found from the running program's own place, so the working directory does not matter.
const std::string& AssetsDirectory();
/// Where the game's own modules lie, found the same way.
const std::string& ModulesDirectory();
/// The bytes of an asset such as "text/emojis_v2.json".
std::optional<std::string> ReadAsset(std::string_view path);
/// The paths of a folder's files, as ReadAsset takes them, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace veyra

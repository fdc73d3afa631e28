// Where the built assets lie, and reading them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

/// Found from the running program's own place, so the working directory does not matter.
const std::string& AssetsDirectory();
/// The bytes of an asset such as "text/emojis_v2.json".
std::optional<std::string> ReadAsset(std::string_view path);
/// The paths of a folder's files, as ReadAsset takes them, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace veyra

// The addresses, keys and names of this installation: texts keyed by the setting's name, over the defaults of
// assets/catalogue/settings.json.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace veyra {

class Settings {
 public:
  /// The defaults. Throws std::runtime_error when the assets are missing.
  Settings();

  /// Empty for a setting that nothing gives.
  std::string Get(std::string_view name) const { return values_[name].String(); }
  /// Takes over the members of an object of texts. Throws std::runtime_error for anything else.
  void Apply(const Json& values);
  /// The same from a file; the error is one line that names the file and quotes none of it.
  void ApplyFile(const std::filesystem::path& file);

 private:
  Json values_ = Json::Object();
};

}  // namespace veyra

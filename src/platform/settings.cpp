/*
 * Loads the default texts and lays later ones over them by name, so the last value applied for a
 * name wins.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include "engine/assets.h"
#include "platform/files.h"

namespace veyra {

Settings::Settings() { ApplyFile(AssetsDirectory() + "/catalogue/settings.json"); }

void Settings::Apply(const Json& values) {
  if (!values.IsObject()) throw std::runtime_error("it must be a JSON object");
  // Members are taken over one by one, so those ahead of a wrong one stay applied when this
  // throws.
  for (const auto& [name, value] : values.Members()) {
    if (!value.IsString()) throw std::runtime_error(fmt::format("{} must be a text", Json(name).Dump()));
    values_.Set(name, value);
  }
}

void Settings::ApplyFile(const std::filesystem::path& file) {
  try {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("there is no such file");
    Apply(Json::ParseOrThrow(*text));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use the settings file {}: {}", file.string(), error.what()));
  }
}

}  // namespace veyra

// The sound bank: what each named event plays, and how.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace veyra {

struct SoundDefinition {
  std::filesystem::path file;
  bool loop = false;
  float gain = 1;
  /// The name of the parameter that scales the volume; empty when there is none.
  std::string volumeParameter;
  /// How far the parameter moves in a second; 0 moves it at once.
  float seekSpeed = 0;
  /// How many one-shots of the event may sound together before the oldest gives way.
  int maxInstances = 4;
};

using SoundBank = std::map<std::string, SoundDefinition>;

/// Reads catalogue/sounds.json; throws std::runtime_error naming the file and key of a bad entry.
SoundBank LoadSoundBank(const std::filesystem::path& assetsDir);

}  // namespace veyra

#include "engine/sound_bank.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace veyra {
namespace {

SoundDefinition ReadDefinition(const nlohmann::json& entry, const std::filesystem::path& soundDir) {
  SoundDefinition sound;
  sound.file = soundDir / (entry.at("file").get<std::string>() + ".ogg");
  sound.loop = entry.value("loop", sound.loop);
  sound.gain = entry.value("gain", sound.gain);
  sound.volumeParameter = entry.value("volumeParameter", sound.volumeParameter);
  sound.seekSpeed = entry.value("seekSpeed", sound.seekSpeed);
  sound.maxInstances = entry.value("maxInstances", sound.maxInstances);
  if (!std::filesystem::exists(sound.file)) throw std::runtime_error("file: no such sound");
  if (sound.gain < 0 || sound.gain > 1) throw std::runtime_error("gain: must be from 0 to 1");
  if (sound.seekSpeed < 0) throw std::runtime_error("seekSpeed: must not be negative");
  if (sound.maxInstances < 1) throw std::runtime_error("maxInstances: must be at least 1");
  return sound;
}

}  // namespace

SoundBank LoadSoundBank(const std::filesystem::path& assetsDir) {
  const auto path = assetsDir / "catalogue" / "sounds.json";
  const auto events = nlohmann::json::parse(std::ifstream(path), nullptr, false);
  if (!events.is_object()) throw std::runtime_error(path.string() + ": not a JSON object");
  SoundBank bank;
  for (const auto& [name, entry] : events.items()) {
    try {
      bank[name] = ReadDefinition(entry, assetsDir / "sound");
    } catch (const std::exception& error) {
      throw std::runtime_error(path.string() + ": " + name + ": " + error.what());
    }
  }
  return bank;
}

}  // namespace veyra

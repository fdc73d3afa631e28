/*
 * Turns the JSON catalogue of sounds into a map from event name to definition. Entries are read
 * and checked one after another, and the first bad one ends the load with an error that carries
 * the path, the event and the fault.
 */
#include "engine/sound_bank.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/json.h"

namespace veyra {
namespace {

SoundDefinition ReadDefinition(const Json& entry, const std::filesystem::path& soundDir) {
  SoundDefinition sound;
  sound.file = soundDir / (entry["file"].AsString() + ".ogg");
  // The optional keys hand over the field's present value as the fallback, so the defaults are
  // written in the struct alone.
  sound.loop = entry["loop"].AsBool(sound.loop);
  sound.gain = entry["gain"].AsFloat(sound.gain);
  sound.volumeParameter = entry["volumeParameter"].AsString(sound.volumeParameter);
  sound.seekSpeed = entry["seekSpeed"].AsFloat(sound.seekSpeed);
  sound.maxInstances = entry["maxInstances"].AsInt(sound.maxInstances);
  // These messages name just the key; LoadSoundBank puts the path and the event before them.
  if (!std::filesystem::exists(sound.file)) throw std::runtime_error("file: no such sound");
  if (sound.gain < 0 || sound.gain > 1) throw std::runtime_error("gain: must be from 0 to 1");
  if (sound.seekSpeed < 0) throw std::runtime_error("seekSpeed: must not be negative");
  if (sound.maxInstances < 1) throw std::runtime_error("maxInstances: must be at least 1");
  return sound;
}

}  // namespace

SoundBank LoadSoundBank(const std::filesystem::path& assetsDir) {
  const auto path = assetsDir / "catalogue" / "sounds.json";
  std::ifstream file(path);
  const Json events = Json::ParseOrNull(std::string(std::istreambuf_iterator(file), {}));
  if (!events.IsObject()) throw std::runtime_error(path.string() + ": not a JSON object");
  SoundBank bank;
  for (const auto& [name, entry] : events.Members()) {
    try {
      bank[name] = ReadDefinition(entry, assetsDir / "sound");
    } catch (const std::exception& error) {
      throw std::runtime_error(path.string() + ": " + name + ": " + error.what());
    }
  }
  return bank;
}

}  // namespace veyra

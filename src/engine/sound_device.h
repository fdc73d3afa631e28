// The sound card, driven from a thread of its own so that opening it and decoding never hold a frame.
#pragma once

#include <memory>

#include "engine/sound_bank.h"

namespace veyra {

/// Every call is queued and returns at once. When no device can be opened the calls do nothing.
/// The definitions must outlive the device.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();

  void PlayOneShot(const SoundDefinition& sound);
  /// Starts a sound that the caller goes on controlling under an id of its own choice.
  void Play(int voice, const SoundDefinition& sound, float volume);
  void SetVolume(int voice, float volume);
  void Stop(int voice);
  void SetSuspended(bool suspended);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace veyra

// Event-based audio: the sound bank names events, which play as one-shots or as instances with named parameters.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

/// The name of one event of the sound bank (catalogue/sounds.json).
using EventReference = std::string;

struct SoundState;

/// A handle on one instance of an event. Calls on an empty or released handle have no effect.
class EventInstance {
 public:
  EventInstance() = default;

  /// Plays from the beginning.
  void Start() const;
  /// Stops at once; the instance can be started again.
  void Stop() const;
  /// Stops and forgets the instance, which empties every handle on it.
  void Release() const;
  /// Moves the parameter to the value at its seek speed. A name that the event does not have is ignored.
  void SetParameter(std::string_view name, float value) const;

  bool IsValid() const;
  /// Started and not stopped since, whether or not it can be heard.
  bool IsPlaying() const;
  /// Where the volume parameter stands now, from 0 to 1; 0 when not playing.
  float Volume() const;

 private:
  friend class Audio;
  explicit EventInstance(std::weak_ptr<SoundState> state) : state_(std::move(state)) {}

  std::weak_ptr<SoundState> state_;
};

/// Plays the sound bank. Without a device it is silent and keeps the same state. No call waits for the device or disk.
class Audio {
 public:
  /// Throws std::runtime_error, naming the file and key, when the bank is faulty.
  Audio(std::filesystem::path assetsDir, bool useDevice);
  ~Audio();

  /// Moves the parameters and passes the frame's changes to the device, which the first call opens.
  void Update(float realSeconds);
  /// Holds all sound while the game is in the background.
  void SetSuspended(bool suspended);

  /// Plays the event once and forgets it. An event that the bank lacks plays nothing.
  void PlayOneShot(const EventReference& event);
  /// An instance that is not started yet; empty when the bank lacks the event.
  EventInstance CreateInstance(const EventReference& event);

  /// How many instances of the event are playing.
  int PlayingCount(const EventReference& event) const;
  /// The volume of the event's loudest instance.
  float Volume(const EventReference& event) const;
  /// The most recent one-shots since the last call, oldest first.
  std::vector<EventReference> TakeOneShots();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace veyra

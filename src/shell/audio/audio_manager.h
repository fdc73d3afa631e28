// Plays the game's one-shots and keeps its five music tracks. Within a scene the tracks are switched by their volume
// parameters; whatever was started through the manager stops when the next scene has loaded.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "shell/audio/event_emitter.h"
#include "shell/audio/sound_events.h"

namespace veyra {

// The tracks' volume parameters: 1 is audible, 0 silent.
inline constexpr std::string_view kBackgroundMusicVolume = "background_music_volume";
inline constexpr std::string_view kGachaMusicVolume = "gacha_music_volume";
inline constexpr std::string_view kShopMusicVolume = "shop_music_volume";
inline constexpr std::string_view kSlotMachineMusicVolume = "slot_machine_music_volume";
inline constexpr std::string_view kSuikaMusicVolume = "suika_music_volume";

class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  std::vector<EventInstance> eventInstances;
  std::vector<Ref<EventEmitter>> studioEventEmitters;
  EventInstance backgroundMusicEventInstance;
  EventInstance gachaMusicEventInstance;
  EventInstance shopMusicEventInstance;
  EventInstance slotMachineMusicEventInstance;
  EventInstance suikaMusicEventInstance;

  /// The bank's sounds are flat, so the position makes no difference to what is heard.
  void PlayOneShot(const EventReference& sound, Vec2 worldPosition = {});
  void PlayUIPressed();
  void PlayOneShotRandomFart();

  // Each starts a new instance as the track's current one. An earlier one plays on until the next clean-up.
  void InitializeBackgroundMusic(const EventReference& reference);
  void InitializeGachaMusic(const EventReference& reference);
  void InitializeShopMusic(const EventReference& reference);
  void InitializeSlotMachineMusic(const EventReference& reference);
  void InitializeSuikaMusic(const EventReference& reference);

  void SetBackgroundMusicParameter(std::string_view name, float value);
  void SetGachaMusicParameter(std::string_view name, float value);
  void SetShopMusicParameter(std::string_view name, float value);
  void SetSlotMachineMusicParameter(std::string_view name, float value);
  void SetSuikaMusicParameter(std::string_view name, float value);

  /// Not started yet.
  EventInstance CreateEventInstance(const EventReference& reference);
  void AddEventInstance(EventInstance instance);
  /// The object must carry an emitter.
  EventEmitter& InitializeEventEmitter(const EventReference& reference, Node& object);
  void CleanUpBackgroundMusic();
  void CleanUp();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  EventInstance StartMusic(const EventReference& reference);
};

/// Plays an entry of the sound table once: `PlaySound(&SoundEvents::pop)`. Without the managers it does nothing.
void PlaySound(EventReference SoundEvents::*sound);

/// Starts a tune as the background track, at full volume.
void PlayBackgroundMusic(const EventReference& theme);

/// Adds the sound table and the manager.
void BuildAudio(Node& persistent);

}  // namespace veyra

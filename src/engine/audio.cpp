/*
 * Keeps the state of every sound instance in memory and sends the device only what changed.
 * EventInstance handles reach a SoundState through weak pointers, while the list in Impl owns it.
 * What a handle sets is heard only after the next Update, which moves the volumes, passes each
 * state to the device and then drops the released ones. One-shots skip that path: they go straight
 * to the device, once it is open, and into a short record.
 */
#include "engine/audio.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "engine/sound_bank.h"
#include "engine/sound_device.h"

namespace veyra {
namespace {

// When the record is full the oldest entry makes room, so it stays bounded even if TakeOneShots is
// not called.
constexpr std::size_t kRememberedOneShots = 256;
/// Tunes are muted rather than stopped, and pile up. One that stays mute this long gives its memory back, and begins
/// again when it is next heard.
constexpr float kMuteSecondsBeforeUnload = 20;

}  // namespace

struct SoundState {
  // Points into the bank, which is filled once in Audio's constructor and must not change while
  // instances exist.
  const SoundDefinition* sound = nullptr;
  int voice = 0;
  bool playing = false;
  bool restart = false;
  bool released = false;
  float volume = 1;
  float targetVolume = 1;
  float muteSeconds = 0;
  /// The volume that the device was last given; none while the device does not play this instance.
  std::optional<float> deviceVolume;

  // Clamping the target to one step either side of the volume moves it without overshooting: from
  // 1 towards 0 at speed 2, 0.1 seconds give 0.8. Mute time also adds up while the instance is
  // stopped.
  void Seek(float seconds) {
    const float step = sound->seekSpeed * seconds;
    volume = std::clamp(targetVolume, volume - step, volume + step);
    muteSeconds = volume > 0 ? 0 : muteSeconds + seconds;
  }

  void SendTo(SoundDevice& device) {
    const bool wanted = playing && muteSeconds < kMuteSecondsBeforeUnload;
    // Clearing deviceVolume after the stop makes a restart go through Play below rather than
    // SetVolume.
    if (deviceVolume && (restart || !wanted)) {
      device.Stop(voice);
      deviceVolume.reset();
    }
    restart = false;
    // An empty deviceVolume equals no volume, so a wanted voice that the device is not playing
    // gets past this check.
    if (!wanted || deviceVolume == volume) return;
    deviceVolume ? device.SetVolume(voice, volume) : device.Play(voice, *sound, volume);
    deviceVolume = volume;
  }
};

void EventInstance::Start() const {
  if (IsValid()) state_.lock()->playing = state_.lock()->restart = true;
}

void EventInstance::Stop() const {
  if (IsValid()) state_.lock()->playing = false;
}

// Stop has to come first, because it does nothing once released is set. The next Update then
// silences the voice before it erases the state.
void EventInstance::Release() const {
  Stop();
  if (IsValid()) state_.lock()->released = true;
}

void EventInstance::SetParameter(std::string_view name, float value) const {
  const auto instance = state_.lock();
  if (!IsValid() || name != instance->sound->volumeParameter) return;
  instance->targetVolume = std::clamp(value, 0.0f, 1.0f);
  // At seek speed 0 Seek would never move the volume, and a stopped instance has nothing to fade,
  // so both jump to the target.
  if (instance->sound->seekSpeed == 0 || !instance->playing) instance->volume = instance->targetVolume;
}

// A released state lives on until the next Update, so expiry alone does not tell.
bool EventInstance::IsValid() const { return !state_.expired() && !state_.lock()->released; }

bool EventInstance::IsPlaying() const { return IsValid() && state_.lock()->playing; }

float EventInstance::Volume() const { return IsPlaying() ? state_.lock()->volume : 0; }

struct Audio::Impl {
  const SoundDefinition* Find(const EventReference& event) const {
    const auto found = bank.find(event);
    return found == bank.end() ? nullptr : &found->second;
  }

  SoundBank bank;
  bool useDevice = false;
  int lastVoice = 0;
  std::vector<std::shared_ptr<SoundState>> instances;
  std::deque<EventReference> oneShots;
  std::optional<SoundDevice> device;
};

Audio::Audio(std::filesystem::path assetsDir, bool useDevice) : impl_(std::make_unique<Impl>()) {
  impl_->bank = LoadSoundBank(assetsDir);
  impl_->useDevice = useDevice;
}

Audio::~Audio() = default;

void Audio::Update(float realSeconds) {
  // Not opened any earlier, because SDL's subsystems must not start on two threads at once.
  if (impl_->useDevice && !impl_->device) impl_->device.emplace();
  for (const auto& instance : impl_->instances) {
    instance->Seek(realSeconds);
    if (impl_->device) instance->SendTo(*impl_->device);
  }
  std::erase_if(impl_->instances, [](const auto& instance) { return instance->released; });
}

void Audio::SetSuspended(bool suspended) {
  if (impl_->device) impl_->device->SetSuspended(suspended);
}

void Audio::PlayOneShot(const EventReference& event) {
  const SoundDefinition* sound = impl_->Find(event);
  if (!sound) return;
  if (impl_->oneShots.size() == kRememberedOneShots) impl_->oneShots.pop_front();
  impl_->oneShots.push_back(event);
  if (impl_->device) impl_->device->PlayOneShot(*sound);
}

EventInstance Audio::CreateInstance(const EventReference& event) {
  const SoundDefinition* sound = impl_->Find(event);
  if (!sound) return {};
  // The list shares ownership, so losing the last handle does not end the sound; Release does.
  const auto& instance = impl_->instances.emplace_back(std::make_shared<SoundState>());
  instance->sound = sound;
  instance->voice = ++impl_->lastVoice;
  return EventInstance(instance);
}

int Audio::PlayingCount(const EventReference& event) const {
  const SoundDefinition* sound = impl_->Find(event);
  return static_cast<int>(std::ranges::count_if(
      impl_->instances, [&](const auto& instance) { return instance->sound == sound && instance->playing; }));
}

float Audio::Volume(const EventReference& event) const {
  const SoundDefinition* sound = impl_->Find(event);
  float loudest = 0;
  for (const auto& instance : impl_->instances) {
    if (instance->sound == sound && instance->playing) loudest = std::max(loudest, instance->volume);
  }
  return loudest;
}

std::vector<EventReference> Audio::TakeOneShots() {
  const auto taken = std::exchange(impl_->oneShots, {});
  return {taken.begin(), taken.end()};
}

}  // namespace veyra

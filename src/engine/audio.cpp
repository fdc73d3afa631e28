#include "engine/audio.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "engine/sound_bank.h"
#include "engine/sound_device.h"

namespace veyra {
namespace {

constexpr std::size_t kRememberedOneShots = 256;
/// Tunes are muted rather than stopped, and pile up. One that stays mute this long gives its memory back, and begins
/// again when it is next heard.
constexpr float kMuteSecondsBeforeUnload = 20;

}  // namespace

struct SoundState {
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

  void Seek(float seconds) {
    const float step = sound->seekSpeed * seconds;
    volume = std::clamp(targetVolume, volume - step, volume + step);
    muteSeconds = volume > 0 ? 0 : muteSeconds + seconds;
  }

  void SendTo(SoundDevice& device) {
    const bool wanted = playing && muteSeconds < kMuteSecondsBeforeUnload;
    if (deviceVolume && (restart || !wanted)) {
      device.Stop(voice);
      deviceVolume.reset();
    }
    restart = false;
    if (!wanted || deviceVolume == volume) return;
    deviceVolume ? device.SetVolume(voice, volume) : device.Play(voice, *sound, volume);
    deviceVolume = volume;
  }
};

void EventInstance::Start() const {
  if (IsValid()) state.lock()->playing = state.lock()->restart = true;
}

void EventInstance::Stop() const {
  if (IsValid()) state.lock()->playing = false;
}

void EventInstance::Release() const {
  Stop();
  if (IsValid()) state.lock()->released = true;
}

void EventInstance::SetParameter(std::string_view name, float value) const {
  const auto instance = state.lock();
  if (!IsValid() || name != instance->sound->volumeParameter) return;
  instance->targetVolume = std::clamp(value, 0.0f, 1.0f);
  if (instance->sound->seekSpeed == 0 || !instance->playing) instance->volume = instance->targetVolume;
}

bool EventInstance::IsValid() const { return !state.expired() && !state.lock()->released; }

bool EventInstance::IsPlaying() const { return IsValid() && state.lock()->playing; }

float EventInstance::Volume() const { return IsPlaying() ? state.lock()->volume : 0; }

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

Audio::Audio(std::filesystem::path assetsDir, bool useDevice) : impl(std::make_unique<Impl>()) {
  impl->bank = LoadSoundBank(assetsDir);
  impl->useDevice = useDevice;
}

Audio::~Audio() = default;

void Audio::Update(float realSeconds) {
  // Not opened any earlier, because SDL's subsystems must not start on two threads at once.
  if (impl->useDevice && !impl->device) impl->device.emplace();
  for (const auto& instance : impl->instances) {
    instance->Seek(realSeconds);
    if (impl->device) instance->SendTo(*impl->device);
  }
  std::erase_if(impl->instances, [](const auto& instance) { return instance->released; });
}

void Audio::SetSuspended(bool suspended) {
  if (impl->device) impl->device->SetSuspended(suspended);
}

void Audio::PlayOneShot(const EventReference& event) {
  const SoundDefinition* sound = impl->Find(event);
  if (!sound) return;
  if (impl->oneShots.size() == kRememberedOneShots) impl->oneShots.pop_front();
  impl->oneShots.push_back(event);
  if (impl->device) impl->device->PlayOneShot(*sound);
}

EventInstance Audio::CreateInstance(const EventReference& event) {
  const SoundDefinition* sound = impl->Find(event);
  if (!sound) return {};
  const auto& instance = impl->instances.emplace_back(std::make_shared<SoundState>());
  instance->sound = sound;
  instance->voice = ++impl->lastVoice;
  return EventInstance(instance);
}

bool Audio::HasEvent(const EventReference& event) const { return impl->Find(event) != nullptr; }

int Audio::PlayingCount(const EventReference& event) const {
  const SoundDefinition* sound = impl->Find(event);
  return static_cast<int>(std::ranges::count_if(
      impl->instances, [&](const auto& instance) { return instance->sound == sound && instance->playing; }));
}

float Audio::Volume(const EventReference& event) const {
  const SoundDefinition* sound = impl->Find(event);
  float loudest = 0;
  for (const auto& instance : impl->instances) {
    if (instance->sound == sound && instance->playing) loudest = std::max(loudest, instance->volume);
  }
  return loudest;
}

std::vector<EventReference> Audio::TakeOneShots() {
  const auto taken = std::exchange(impl->oneShots, {});
  return {taken.begin(), taken.end()};
}

}  // namespace veyra

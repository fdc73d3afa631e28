#include "engine/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace veyra {
namespace {

constexpr int kSampleRate = 32000;  // What the sounds are rendered at, so that nothing is resampled as it loads.
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kOneShotVoice = -1;

/// The mixer's channels and decoded sounds. Only the worker thread touches it.
class Mixer {
 public:
  Mixer() {
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
  }

  ~Mixer() {
    if (open) {
      Mix_HaltChannel(-1);
      for (auto& [sound, chunk] : chunks) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
      Mix_Quit();
    }
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return open; }

  void Play(int voice, const SoundDefinition& sound, float volume) {
    auto& chunk = chunks[&sound];
    if (!chunk) chunk = Mix_LoadWAV(sound.file.c_str());
    if (!chunk) return;
    if (voice == kOneShotVoice) MakeRoomFor(sound);
    const int channel = FreeChannel();
    channels[channel] = {.voice = voice, .sound = &sound, .order = ++playCount};
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, sound.loop && voice != kOneShotVoice ? -1 : 0);
    if (suspended) Mix_Pause(channel);
  }

  void SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) SetChannelVolume(channel, volume);
  }

  void Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    const SoundDefinition* sound = std::exchange(channels[channel], {}).sound;
    // A decoded tune takes megabytes, so it is kept only while it plays. The short sounds stay.
    if (sound->loop && ChannelsPlaying(*sound).empty()) Mix_FreeChunk(std::exchange(chunks[sound], nullptr));
  }

  void SetSuspended(bool value) {
    suspended = value;
    suspended ? Mix_Pause(-1) : Mix_Resume(-1);
  }

 private:
  struct Channel {
    int voice = kOneShotVoice;
    const SoundDefinition* sound = nullptr;
    long order = 0;
  };

  int ChannelCount() const { return static_cast<int>(channels.size()); }

  int ChannelOf(int voice) const {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
  }

  std::vector<int> ChannelsPlaying(const SoundDefinition& sound) const {
    std::vector<int> playing;
    for (int i = 0; i < ChannelCount(); ++i) {
      if (channels[i].sound == &sound && Mix_Playing(i)) playing.push_back(i);
    }
    return playing;
  }

  void MakeRoomFor(const SoundDefinition& sound) {
    const auto playing = ChannelsPlaying(sound);
    if (std::ssize(playing) < sound.maxInstances) return;
    Mix_HaltChannel(std::ranges::min(playing, {}, [&](int channel) { return channels[channel].order; }));
  }

  int FreeChannel() {
    for (int i = 0; i < ChannelCount(); ++i) {
      if (!Mix_Playing(i)) return i;
    }
    channels.emplace_back();
    Mix_AllocateChannels(ChannelCount());
    return ChannelCount() - 1;
  }

  void SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * channels[channel].sound->gain * MIX_MAX_VOLUME)));
  }

  bool started = false;
  bool open = false;
  bool suspended = false;
  long playCount = 0;
  std::vector<Channel> channels;
  std::map<const SoundDefinition*, Mix_Chunk*> chunks;
};

}  // namespace

struct SoundDevice::Impl {
  using Command = std::function<void(Mixer&)>;

  void Post(Command command) {
    const std::scoped_lock lock(mutex);
    commands.push_back(std::move(command));
    wake.notify_one();
  }

  void Run(const std::stop_token& stop) {
    Mixer mixer;
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !commands.empty(); }) && !stop.stop_requested()) {
      const Command command = std::move(commands.front());
      commands.pop_front();
      lock.unlock();
      if (mixer.IsOpen()) command(mixer);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Command> commands;
  std::jthread worker{[this](const std::stop_token& stop) { Run(stop); }};
};

SoundDevice::SoundDevice() : impl(std::make_unique<Impl>()) {}
SoundDevice::~SoundDevice() = default;

void SoundDevice::PlayOneShot(const SoundDefinition& sound) { Play(kOneShotVoice, sound, 1); }

void SoundDevice::Play(int voice, const SoundDefinition& sound, float volume) {
  impl->Post([voice, &sound, volume](Mixer& mixer) { mixer.Play(voice, sound, volume); });
}

void SoundDevice::SetVolume(int voice, float volume) {
  impl->Post([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
}

void SoundDevice::Stop(int voice) {
  impl->Post([=](Mixer& mixer) { mixer.Stop(voice); });
}

void SoundDevice::SetSuspended(bool suspended) {
  impl->Post([=](Mixer& mixer) { mixer.SetSuspended(suspended); });
}

}  // namespace veyra

/*
 * Plays sounds on a worker thread that owns the mixer. The public calls wrap their arguments in a
 * command and queue it; the worker runs the commands in order and drops them when no device
 * opened. One-shots and sounds that do not loop are decoded whole and played on mixer channels,
 * while a loop under a voice id becomes a stream that the device's own thread mixes in through the
 * music hook.
 */
#include "engine/sound_device.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/sdl_library.h"
#include "engine/tune_stream.h"

namespace veyra {
namespace {

constexpr int kSampleRate = 32000;  // What the sounds are rendered at, so that nothing is resampled as it loads.
constexpr int kStereo = 2;
// At 32000 frames a second, 1024 frames are 32 ms of sound.
constexpr int kBufferFrames = 1024;
// The voice of sounds that are not controlled once started, so many channels may carry it at once.
constexpr int kOneShotVoice = -1;

// The library must stay the first member: the others are initialised after it, in order of
// declaration, and look themselves up through it.
struct MixerLibrary {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  VEYRA_LIBRARY_CALL(library, Mix_, OpenAudioDevice);
  VEYRA_LIBRARY_CALL(library, Mix_, CloseAudio);
  VEYRA_LIBRARY_CALL(library, Mix_, Quit);
  VEYRA_LIBRARY_CALL(library, Mix_, HookMusic);
  VEYRA_LIBRARY_CALL(library, Mix_, LoadWAV);
  VEYRA_LIBRARY_CALL(library, Mix_, FreeChunk);
  VEYRA_LIBRARY_CALL(library, Mix_, AllocateChannels);
  VEYRA_LIBRARY_CALL(library, Mix_, PlayChannel);
  VEYRA_LIBRARY_CALL(library, Mix_, Playing);
  VEYRA_LIBRARY_CALL(library, Mix_, Volume);
  VEYRA_LIBRARY_CALL(library, Mix_, Pause);
  VEYRA_LIBRARY_CALL(library, Mix_, Resume);
  VEYRA_LIBRARY_CALL(library, Mix_, HaltChannel);
};

/// Opened with the device, on its thread; none when it is missing, and then the game is silent.
const MixerLibrary* OpenMixerLibrary() { return OpenOrNone<MixerLibrary>("There is no sound"); }

/// The mixer's channels and decoded sounds. Only the worker thread calls it.
class Mixer {
 public:
  // Each step is tried only when the one before it succeeded, and started_ and open_ record how
  // far it came, so that the destructor undoes just that much.
  Mixer() : mix_(OpenMixerLibrary()) {
    started_ = mix_ && Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The last 0 allows no change of format, so MixTunes can count on interleaved 16-bit stereo
    // whatever the hardware takes.
    open_ = started_ && mix_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (open_) mix_->HookMusic(MixTunes, this);
  }

  ~Mixer() {
    if (open_) {
      // The hook goes first, so that the device's thread no longer enters MixTunes while the rest
      // is taken down; the channels then halt before their chunks are freed.
      mix_->HookMusic(nullptr, nullptr);
      mix_->HaltChannel(-1);
      for (auto& [sound, chunk] : chunks_) mix_->FreeChunk(chunk);
      mix_->CloseAudio();
      mix_->Quit();
    }
    if (started_) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return open_; }

  void Play(int voice, const SoundDefinition& sound, float volume) {
    if (sound.loop && voice != kOneShotVoice) {
      // The stream is opened before the lock is taken, so that the device's thread does not wait
      // for the file. The gain is kept beside it because SetVolume gets only the voice and must
      // scale by the gain again.
      Tune tune{std::make_unique<TuneStream>(sound.file), sound.gain};
      tune.stream->volume = volume * sound.gain;
      const std::scoped_lock lock(tunesMutex_);
      tunes_[voice] = std::move(tune);
      return;
    }
    // Decoded at the first play and kept until the device closes, under the address of the
    // definition. A file that fails to load leaves a null here and is tried again at the next
    // play.
    auto& chunk = chunks_[&sound];
    if (!chunk) chunk = mix_->LoadWAV(sound.file.c_str());
    if (!chunk) return;
    if (voice == kOneShotVoice) MakeRoomFor(sound);
    const int channel = FreeChannel();
    // Filled in before the volume is set, since SetChannelVolume reads the gain from this record.
    channels_[channel] = {.voice = voice, .sound = &sound, .order = ++playCount_};
    SetChannelVolume(channel, volume);
    mix_->PlayChannel(channel, chunk, 0);
    // The pause in SetSuspended reached the channels that were playing then; one that starts later
    // has to be paused by itself.
    if (suspended_) mix_->Pause(channel);
  }

  void SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) SetChannelVolume(channel, volume);
    const std::scoped_lock lock(tunesMutex_);
    if (const auto tune = tunes_.find(voice); tune != tunes_.end())
      tune->second.stream->volume = volume * tune->second.gain;
  }

  void Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
      mix_->HaltChannel(channel);
      channels_[channel] = {};
    }
    const std::scoped_lock lock(tunesMutex_);
    tunes_.erase(voice);
  }

  // Channels are paused by the library, but streams by the flag, which MixTunes tests for each of
  // them.
  void SetSuspended(bool value) {
    suspended_ = value;
    suspended_ ? mix_->Pause(-1) : mix_->Resume(-1);
  }

 private:
  // What the mixer channel of the same index was last given. The record stays after the sound has
  // ended, so whether it still plays must be asked of the library.
  struct Channel {
    int voice = kOneShotVoice;
    const SoundDefinition* sound = nullptr;
    long order = 0;
  };

  struct Tune {
    std::unique_ptr<TuneStream> stream;
    float gain = 1;
  };

  /// Runs on the device's thread.
  static void MixTunes(void* self, Uint8* bytes, int count) {
    Mixer& mixer = *static_cast<Mixer*>(self);
    const std::scoped_lock lock(mixer.tunesMutex_);
    for (auto& [voice, tune] : mixer.tunes_) {
      // One that cannot be heard waits where it is.
      if (mixer.suspended_ || tune.stream->volume <= 0) continue;
      // The count is in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
      tune.stream->MixInto({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
    }
  }

  int ChannelCount() const { return static_cast<int>(channels_.size()); }

  int ChannelOf(int voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
  }

  std::vector<int> ChannelsPlaying(const SoundDefinition& sound) const {
    std::vector<int> playing;
    for (int i = 0; i < ChannelCount(); ++i) {
      if (channels_[i].sound == &sound && mix_->Playing(i)) playing.push_back(i);
    }
    return playing;
  }

  // With maxInstances at 4, a fifth one-shot halts the playing channel with the lowest order,
  // which started first. The limit is at least 1, as the sound bank checks, so the list is not
  // empty when the minimum is taken.
  void MakeRoomFor(const SoundDefinition& sound) {
    const auto playing = ChannelsPlaying(sound);
    if (std::ssize(playing) < sound.maxInstances) return;
    mix_->HaltChannel(std::ranges::min(playing, {}, [&](int channel) { return channels_[channel].order; }));
  }

  // A paused channel still counts as playing and is not reused. When none is idle, the records and
  // the mixer's channels grow together, so that an index means the same channel in both.
  int FreeChannel() {
    for (int i = 0; i < ChannelCount(); ++i) {
      if (!mix_->Playing(i)) return i;
    }
    channels_.emplace_back();
    mix_->AllocateChannels(ChannelCount());
    return ChannelCount() - 1;
  }

  void SetChannelVolume(int channel, float volume) {
    // A volume of 0.5 with a gain of 0.8 gives 51.2 of 128, rounded to 51.
    mix_->Volume(channel, static_cast<int>(std::lround(volume * channels_[channel].sound->gain * MIX_MAX_VOLUME)));
  }

  const MixerLibrary* mix_;
  bool started_ = false;
  bool open_ = false;
  // Written by the worker and read by the device's thread, hence atomic.
  std::atomic<bool> suspended_ = false;
  long playCount_ = 0;
  std::vector<Channel> channels_;
  std::map<const SoundDefinition*, Mix_Chunk*> chunks_;
  // Guards tunes_ and the streams in it, which the worker and the device's thread share. The
  // channel records and chunks are used by the worker alone and need no lock.
  std::mutex tunesMutex_;
  std::map<int, Tune> tunes_;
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
    // The wait also returns true when a stop is requested while commands are queued; the second
    // test then leaves them unrun.
    while (wake.wait(lock, stop, [this] { return !commands.empty(); }) && !stop.stop_requested()) {
      const Command command = std::move(commands.front());
      commands.pop_front();
      // A command may decode a whole file, and callers of Post must not wait for that.
      lock.unlock();
      if (mixer.IsOpen()) command(mixer);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Command> commands;
  // Declared last, so that the thread starts once the queue and its lock exist, and is stopped and
  // joined before they are destroyed.
  std::jthread worker{[this](const std::stop_token& stop) {
    Run(stop);
    // The library frees what it keeps for a thread only when the thread is one of its own.
    Sdl().TLSCleanup();
  }};
};

SoundDevice::SoundDevice() : impl_(std::make_unique<Impl>()) {}
SoundDevice::~SoundDevice() = default;

void SoundDevice::PlayOneShot(const SoundDefinition& sound) { Play(kOneShotVoice, sound, 1); }

void SoundDevice::Play(int voice, const SoundDefinition& sound, float volume) {
  // The definition is captured by reference, and its address becomes the key of the decoded chunk,
  // so it must not move either.
  impl_->Post([voice, &sound, volume](Mixer& mixer) { mixer.Play(voice, sound, volume); });
}

void SoundDevice::SetVolume(int voice, float volume) {
  impl_->Post([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
}

void SoundDevice::Stop(int voice) {
  impl_->Post([=](Mixer& mixer) { mixer.Stop(voice); });
}

void SoundDevice::SetSuspended(bool suspended) {
  impl_->Post([=](Mixer& mixer) { mixer.SetSuspended(suspended); });
}

}  // namespace veyra

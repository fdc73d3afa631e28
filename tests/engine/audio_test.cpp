/*
 * Checks the state that Audio keeps for tunes and one-shots under three driver settings, then the
 * sound device and the tune decoder on their own. The first tests move time on only through
 * Update, so fades are exact and need no waiting.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/sound_device.h"
#include "engine/tune_stream.h"

namespace veyra {
namespace {

/// The state is the same with no device, with one, and with one that cannot be opened.
class AudioOnDriver : public testing::TestWithParam<const char*> {
 protected:
  // False for the empty name, so that no device is asked for. Otherwise the variable has to be set
  // before Audio is constructed, which holds because arguments are evaluated first.
  static bool ChooseDriver() { return *GetParam() && setenv("SDL_AUDIODRIVER", GetParam(), true) == 0; }

  Audio audio{AssetsDirectory(), ChooseDriver()};
};

TEST_P(AudioOnDriver, VolumeSeeksWithoutStoppingAndAReleasedHandleIsInert) {
  const EventInstance tune = audio.CreateInstance("shopTheme");
  EXPECT_FALSE(tune.IsPlaying());
  tune.Start();
  // A parameter that belongs to other music leaves this tune at full volume.
  tune.SetParameter("gacha_music_volume", 0);
  audio.Update(1);
  EXPECT_EQ(tune.Volume(), 1);

  tune.SetParameter("shop_music_volume", 0);
  // Half the way in 0.2 seconds, so a steady fade from 1 to 0 takes 0.4. The 60 seconds below
  // overshoot by far, and the volume must stop at exactly 0 with the tune still playing.
  audio.Update(0.2f);
  EXPECT_NEAR(tune.Volume(), 0.5f, 0.01f);
  audio.Update(60);
  EXPECT_EQ(tune.Volume(), 0);
  EXPECT_TRUE(tune.IsPlaying());
  tune.SetParameter("shop_music_volume", 1);
  audio.Update(1);
  EXPECT_EQ(audio.Volume("shopTheme"), 1);

  tune.Release();
  tune.Start();
  EXPECT_EQ(audio.PlayingCount("shopTheme"), 0);
  audio.Update(1);
  tune.SetParameter("shop_music_volume", 1);
  EXPECT_FALSE(tune.IsValid());
}

TEST_P(AudioOnDriver, UnknownEventsPlayNothing) {
  audio.Update(0);
  audio.PlayOneShot("kazoo");
  audio.PlayOneShot("pop");
  EXPECT_EQ(audio.TakeOneShots(), std::vector<EventReference>{"pop"});
  EXPECT_FALSE(audio.CreateInstance("kazoo").IsValid());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioOnDriver, testing::Values("", "dummy", "missing"));

// The device opens the mixer and the tune decoder only when it is made, so nothing else shows that they can be opened.
TEST(SoundDevice, OpensWhatItDecodesWith) {
  std::mutex mutex;
  std::vector<std::string> complaints;
  // Declared before the device, to hear its complaints from the start, and after the mutex and the
  // list, so that it goes before what it refers to.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (level != LogLevel::Info) complaints.emplace_back(line);
  });
  const SoundDefinition tune{.file = std::filesystem::path(AssetsDirectory()) / "sound/background_theme.ogg",
                             .loop = true};
  const SoundDefinition pop{.file = std::filesystem::path(AssetsDirectory()) / "sound/button_pressed.ogg"};
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", true), 0);
  {
    // The inner scope closes the device before the complaints are read, so those made on closing
    // count too.
    SoundDevice device;
    device.Play(1, tune, 1);
    device.PlayOneShot(pop);
  }
  TuneStream stream(tune.file.string());
  stream.volume = 1;
  // Zeroed, so that any other sample must have come from the tune.
  std::vector<std::int16_t> samples(4096);
  stream.MixInto(samples);
  EXPECT_TRUE(std::ranges::any_of(samples, [](std::int16_t sample) { return sample != 0; }));
  const std::scoped_lock lock(mutex);
  // The message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(complaints.empty()) << complaints.front();
}

}  // namespace
}  // namespace veyra

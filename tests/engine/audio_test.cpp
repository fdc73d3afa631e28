#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets.h"

namespace veyra {
namespace {

/// The state is the same with no device, with one, and with one that cannot be opened.
class AudioOnDriver : public testing::TestWithParam<const char*> {
 protected:
  static bool ChooseDriver() { return *GetParam() && setenv("SDL_AUDIODRIVER", GetParam(), true) == 0; }

  Audio audio{AssetsDirectory(), ChooseDriver()};
};

TEST_P(AudioOnDriver, VolumeSeeksWithoutStoppingAndAReleasedHandleIsInert) {
  const EventInstance tune = audio.CreateInstance("shopTheme");
  EXPECT_FALSE(tune.IsPlaying());
  tune.Start();
  tune.SetParameter("gacha_music_volume", 0);
  audio.Update(1);
  EXPECT_EQ(tune.Volume(), 1);

  tune.SetParameter("shop_music_volume", 0);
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

}  // namespace
}  // namespace veyra

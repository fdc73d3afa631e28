/*
 * Checks that music tracks overlap instead of replacing one another, that a scene load ends them,
 * and that the random sound draws on its whole set. The engine's audio object counts and records
 * what AudioManager starts.
 */
#include "shell/audio/audio_manager.h"

#include <set>

#include "support/test_game.h"

namespace veyra {
namespace {

TEST(AudioManager, TracksPlaySideBySideUntilTheNextSceneHasLoaded) {
  TestGame game;
  Audio& audio = game.engine().audio();
  AudioManager& manager = *AudioManager::Instance;
  const SoundEvents& sounds = *SoundEvents::Instance;

  manager.InitializeShopMusic(sounds.shopTheme);
  manager.SetShopMusicParameter(kShopMusicVolume, 0);
  game.Wait(1);
  EXPECT_EQ(audio.Volume(sounds.shopTheme), 0);
  // The second track starts at full volume beside the muted one, so the volume reads 1 with two
  // playing.
  manager.InitializeShopMusic(sounds.shopTheme);
  EXPECT_EQ(audio.PlayingCount(sounds.shopTheme), 2);
  EXPECT_EQ(audio.Volume(sounds.shopTheme), 1);

  Node& speaker = game.NewNode();
  speaker.Add<EventEmitter>();
  manager.InitializeEventEmitter(sounds.combatTheme, speaker).Play();
  EXPECT_EQ(audio.PlayingCount(sounds.combatTheme), 1);

  game.engine().LoadScene("Gacha");
  game.Frames(2);
  EXPECT_EQ(audio.PlayingCount(sounds.shopTheme) + audio.PlayingCount(sounds.combatTheme), 0);
}

TEST(AudioManager, EveryComicSoundComesUp) {
  TestGame game;
  // Discards sounds played during start-up.
  game.engine().audio().TakeOneShots();
  // If the four are equally likely, 100 draws miss a given one with a chance of 0.75^100, about 3
  // in 10 trillion.
  for (int i = 0; i < 100; ++i) AudioManager::Instance->PlayOneShotRandomFart();
  const auto played = game.engine().audio().TakeOneShots();
  EXPECT_EQ(std::set(played.begin(), played.end()),
            (std::set<EventReference>{"fartSfx", "fartSfx2", "fartSfx3", "fartSfx4"}));
}

}  // namespace
}  // namespace veyra

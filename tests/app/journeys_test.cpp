// Plays every script of tests/journeys on a new data folder. A folder of scripts is one journey with restarts between.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/assets.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

// A directory is listed in no fixed order, so sorting is what makes the scripts of a folder run in
// the order of their names.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  return entries;
}

class Journey : public testing::TestWithParam<fs::path> {};

TEST_P(Journey, PlaysThrough) {
  TempFolder data;
  TempFolder shots;
  GameOptions options{.dataDir = data.path(), .seed = 1, .headless = true};
  for (const fs::path& script : fs::is_directory(GetParam()) ? SortedEntries(GetParam()) : std::vector{GetParam()}) {
    SCOPED_TRACE(script.filename().string());
    // Destroyed at the end of each turn, before the next game opens the same data folder, which
    // makes the restart.
    Game game(options);
    Driver driver(game);
    driver.shotFolder = shots.path();
    ASSERT_NO_THROW(driver.Run(ReadFile(script).value()));
    // The next game starts at the time this one reached, so the clock does not jump back at a
    // restart.
    options.startTime = Now();
  }
  EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{});
}

// The folder is read when the tests are registered, so a new script becomes a test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Journeys, Journey,
                         testing::ValuesIn(SortedEntries(fs::path(AssetsDirectory()) / VEYRA_TESTS_FROM_ASSETS /
                                                         "journeys")),
                         [](const auto& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace veyra

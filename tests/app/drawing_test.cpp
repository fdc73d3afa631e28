// Over the whole tour, shown one frame after another with pictures arriving at a player's pace, no frame shows a screen
// with a picture missing. What has stood still is shown from layers kept between frames, and at every screen what the
// window holds must be what drawing every piece afresh gives.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/format.h>

#include <sstream>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/picture.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

struct Difference {
  int pixels = 0;  ///< Whose colour differs by more than rounding can explain.
  int largest = 0;
  int x = 0, y = 0;  ///< Where the largest is.
};

Difference Compare(const Picture& shown, const Picture& whole) {
  // A layer keeps its colours weighed by their cover in eight bits, which may round a colour a step or two further.
  constexpr int kRounding = 4;
  Difference difference;
  for (std::size_t i = 0; i + 3 < shown.rgba.size(); i += 4) {
    int largest = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      largest = std::max(largest, std::abs(shown.rgba[i + channel] - whole.rgba[i + channel]));
    }
    difference.pixels += largest > kRounding;
    if (largest > difference.largest) {
      difference.largest = largest;
      difference.x = static_cast<int>(i / 4 % shown.width);
      difference.y = static_cast<int>(i / 4 / shown.width);
    }
  }
  return difference;
}

struct Size {
  int width, height;
};

class Drawing : public testing::TestWithParam<Size> {};

TEST_P(Drawing, NoFrameShowsAPictureMissingAndLayersShowWhatDrawingPieceByPieceShows) {
  TempFolder data;
  // Kept after the test, so that a difference can be looked at.
  const std::filesystem::path pictures = std::filesystem::path(testing::TempDir()) / "drawing";
  Game game(
      {.dataDir = data.path(), .width = GetParam().width, .height = GetParam().height, .seed = 1, .headless = true});
  Driver driver(game);
  // A worker prepares some forty million of a drawing's pixels a second, a little more than this in each of a
  // player's sixty frames.
  constexpr double kPixelsPreparedInAFrame = 600'000;
  game.engine().PacePicturesAsAPlayersMachine(kPixelsPreparedInAFrame);
  std::string line;
  std::vector<std::string> missing;
  driver.aroundFrame = [&](const Action& step) {
    step();
    game.engine().Draw(true);
    const FrameShown& frame = game.engine().lastFrameShown();
    if (frame.shown && frame.missing > 0) {
      missing.push_back(
          fmt::format("{} picture(s) missing in frame {}, at '{}'", frame.missing, game.engine().time().frame, line));
    }
  };
  std::istringstream tour(ReadAsset(VEYRA_TESTS_FROM_ASSETS "/journeys/tour.drive").value());
  int compared = 0;
  while (std::getline(tour, line)) {
    if (!line.starts_with("shot ")) {
      ASSERT_NO_THROW(driver.RunLine(line));
      continue;
    }
    SCOPED_TRACE(line);
    auto [shown, whole] = game.engine().CompareShownWithWhole();
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.width, whole.width);
    ASSERT_EQ(shown.height, whole.height);
    const Difference difference = Compare(shown, whole);
    if (difference.pixels > 0) {
      const std::string name =
          fmt::format("{}.{}x{}", line.substr(5, line.size() - 9), GetParam().width, GetParam().height);
      std::filesystem::create_directories(pictures);
      WriteFileSafely(pictures / (name + ".shown.png"), shown.EncodePng());
      WriteFileSafely(pictures / (name + ".whole.png"), whole.EncodePng());
      ADD_FAILURE() << difference.pixels << " pixels differ, by up to " << difference.largest << " at " << difference.x
                    << ", " << difference.y << "; both pictures are in " << pictures;
    }
    ++compared;
  }
  EXPECT_GT(compared, 40);
  // The first few tell where.
  constexpr std::size_t kNamed = 8;
  EXPECT_EQ(missing.size(), 0u) << "frames were shown with a picture that had not loaded, the first: "
                                << fmt::format("{}",
                                               fmt::join(missing.begin(),
                                                         missing.begin() + std::min(missing.size(), kNamed), "; "));
  EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{});
}

// A laptop's window, a long phone's and a tablet's.
INSTANTIATE_TEST_SUITE_P(Sizes, Drawing, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace veyra

#include "engine/render/picture_loader.h"

#include <gtest/gtest.h>

#include "engine/picture.h"

namespace veyra {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const Sprite::Data> Square(int side) {
  auto data = std::make_shared<Sprite::Data>();
  data->size = {static_cast<float>(side), static_cast<float>(side)};
  data->pixels = std::make_shared<Picture>(
      Picture{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 255)});
  return data;
}

bool Ready(const std::future<PreparedPicture>& picture, std::chrono::milliseconds wait) {
  return picture.wait_for(wait) == std::future_status::ready;
}

// Pictures decoded far ahead of the frame loop only wait in memory: no more is prepared while those not yet handed over
// hold the limit, unless the loop waits for one.
TEST(PictureLoaderTest, PreparesNoMoreWhileThosePreparedHoldTheLimitUnlessTheFrameLoopWaits) {
  PictureLoader loader;
  loader.HoldAtMost(1);
  auto first = loader.Load(Square(32), 32, false);
  PreparedPicture held = first.get();
  ASSERT_EQ(held.picture.width, 32);
  auto second = loader.Load(Square(32), 32, false);
  // Freeing a picture handed over is no preparing, and is not held up.
  loader.Free(std::move(held.picture));
  EXPECT_FALSE(Ready(second, 200ms));
  {
    const PictureLoader::Waiting waiting(loader);
    EXPECT_TRUE(Ready(second, 10s));
  }
  PreparedPicture next = second.get();
  auto third = loader.Load(Square(32), 32, false);
  EXPECT_FALSE(Ready(third, 200ms));
  held = {};
  EXPECT_FALSE(Ready(third, 200ms));
  next = {};
  EXPECT_TRUE(Ready(third, 10s));
  // A picture that no one waits for any longer lets go of what it held.
  third = {};
  EXPECT_TRUE(Ready(loader.Load(Square(32), 32, false), 10s));
}

}  // namespace
}  // namespace veyra

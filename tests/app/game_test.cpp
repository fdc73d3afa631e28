/*
 * Puts a plain file where the local services need their folder, so that they cannot start, and
 * expects the game to report the server out of reach, let the player in as a guest and log the
 * cause.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

TEST(Game, RunsSignedOutWhenTheLocalServicesCannotStart) {
  const TempFolder folder;
  WriteFileSafely(folder.path() / "services", "a file where their folder belongs");
  Game game({.dataDir = folder.path(), .headless = true});
  Driver(game).Run(R"(tap AllowAdverts
                      tap GoogleButton
                      await can't reach the server
                      tap SkipLoginButton
                      tap confirmButton
                      tap AcceptToS
                      tap OpenUserPanel
                      await Guest)");
  EXPECT_NE(ReadFile(folder.path() / Platform::kLogFileName)->find("The local services could not start"),
            std::string::npos);
}

}  // namespace
}  // namespace veyra

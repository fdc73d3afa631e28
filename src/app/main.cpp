// The game's program.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

volatile std::sig_atomic_t quitAsked = 0;

/// A signal only ends the loop, so that the game quits as it does when its window closes, and saves.
void CatchSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitAsked = 1; });
  // These come with an error that the failed call reports.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

/// A sign-in that ends in the browser comes back as a link. The built-in services never send one that way.
void ClaimLinks(const GameOptions& options) {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error || options.settingsFile.empty()) return;
  RegisterLinkHandler(AppId(), {program, "--data-dir", fs::absolute(options.dataDir), "--settings",
                                fs::absolute(options.settingsFile)});
}

void Play(GameOptions options) {
  if (options.dataDir.empty()) options.dataDir = DataFolder::DefaultPath();
  try {
    Game game(options);
    ClaimLinks(options);
    game.engine().Run([] { return quitAsked != 0; });
  } catch (const DataFolderInUse&) {
    if (options.launchUrl.empty() || !DataFolder::HandOver(options.dataDir, options.launchUrl)) throw;
  }
}

}  // namespace
}  // namespace veyra

int main(int argc, char** argv) {
  veyra::CatchSignals();
  veyra::GameOptions options{.seed = std::random_device()()};
  CLI::App app("Veyra Tides, a character-collection game by a moonlit sea.", "veyra");
  veyra::AddGameOptions(app, options);
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("LINK", options.launchUrl, "A link for the game; one that is running already takes it over");
  if (const auto exitCode = veyra::ParseCommandLine(app, argc, argv)) return *exitCode;
  try {
    veyra::Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "veyra: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

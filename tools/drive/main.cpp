// veyra-drive: plays the whole game by script, without a display.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"

namespace {

void Play(const veyra::GameOptions& options, std::istream& script) {
  // The driver keeps a reference to the game, so the game is declared first and destroyed last.
  veyra::Game game(options);
  veyra::Driver driver(game, options.seed);
  std::string line;
  // Reads one line at a time, so commands piped into standard input run as they arrive.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      driver.RunLine(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
    // Lets a program that reads through a pipe see a command's output before it sends the next.
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  veyra::GameOptions options{.seed = 1, .headless = true};
  std::string scriptFile;
  CLI::App app("Plays Veyra Tides by script, without a display.", "veyra-drive");
  veyra::AddGameOptions(app, options)->required();
  app.add_option("--seed", options.seed, "Seeds the game's chance and the monkey's");
  app.add_option("SCRIPT", scriptFile, "The script; standard input when not given")->check(CLI::ExistingFile);
  if (auto exitCode = veyra::ParseCommandLine(app, argc, argv)) return *exitCode;
  try {
    // With no script given, this stream fails to open, but it is then not read either.
    std::ifstream file(scriptFile);
    Play(options, scriptFile.empty() ? std::cin : file);
    // Play has destroyed the game by now, so this also finds errors that arose while it shut down.
    if (auto errors = veyra::TakeUnhandledErrors(); !errors.empty())
      throw std::runtime_error("unhandled error: " + errors.front());
  } catch (const std::exception& error) {
    fmt::print(stderr, "veyra-drive: {}\n", error.what());
    return 1;
  }
}

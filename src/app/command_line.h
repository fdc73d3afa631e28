// The options that every program which runs a game takes.
#pragma once

#include <optional>

#include "app/game.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace veyra {

/// Adds --data-dir, --settings and --size, and answers the first.
CLI::Option* AddGameOptions(CLI::App& app, GameOptions& options);
/// The exit code when the program is to end here: after printing its help, or a one-line error.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace veyra

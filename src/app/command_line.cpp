/*
 * Declares the shared options on a CLI11 app and turns the outcome of its parse into an exit code
 * or none. The options write straight into the caller's GameOptions while the parse runs, so that
 * object has to outlive it.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

namespace veyra {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr int kBadUsage = 2;

void ReadSize(const std::string& text, GameOptions& options) {
  int length = 0;
  // %n is not counted in the 2 and stores how far the scan came: "1280x720p" gives 8 of 9
  // characters and is refused. Five characters to a number keep both well within an int.
  const bool whole = std::sscanf(text.c_str(), "%5dx%5d%n", &options.width, &options.height, &length) == 2 &&
                     length == static_cast<int>(text.size());
  if (!whole || std::min(options.width, options.height) < kSmallestSide ||
      std::max(options.width, options.height) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
}

}  // namespace

CLI::Option* AddGameOptions(CLI::App& app, GameOptions& options) {
  CLI::Option* dataDir = app.add_option("--data-dir", options.dataDir, "The folder of the save")->type_name("DIR");
  app.add_option("--settings", options.settingsFile, "The services to use in place of the built-in ones")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options); }, "The window's size in pixels")
      ->type_name("WxH");
  return dataDir;
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // CLI::Success derives from ParseError, so it has to be caught first, or a call for help would
    // end as bad usage.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
    return kBadUsage;
  }
}

}  // namespace veyra

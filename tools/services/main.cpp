// veyra-services: the local services on their own, for several games to share.
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "backend/local_services.h"
#include "engine/assets.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  veyra::backend::LocalServices::Options options;
  CLI::App app("Runs the local services of Veyra Tides. Start games with --settings DIR/settings.json.");
  app.add_option("--data-dir", options.dataDir, "Where the database and settings.json are kept")->required();
  app.add_option("--port", options.port, "The loopback port; a free one by default")->check(CLI::Range(0, 65535));
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit this mask, so those that the services start later leave both signals to
  // sigwait.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    options.assetsDir = veyra::AssetsDirectory();
    const veyra::backend::LocalServices services(options);
    // Written once the services exist and before the address is printed, so whoever reads the
    // address finds the settings in place.
    veyra::WriteFileSafely(options.dataDir / "settings.json", services.Settings().Dump(2) + "\n");
    fmt::print("{}\n", services.Address());
    // Output to a pipe is buffered, and the address would otherwise stay there while the process
    // waits.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until either signal arrives. Returning then destroys the services in the normal way
    // and ends with 0.
    sigwait(&stopSignals, &received);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "veyra-services: {}\n", failure.what());
    return 1;
  }
}

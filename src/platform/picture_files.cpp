/*
 * Encodes and writes each picture on a thread of its own while the calling task looks in once a
 * frame. The pending saves form a chain that quitting can wait for.
 */
#include "platform/picture_files.h"

#include <future>
#include <vector>

#include "platform/files.h"

namespace veyra {
namespace {

std::vector<std::shared_future<void>> saving;

bool HasEnded(const std::shared_future<void>& work) {
  return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Task<> SavePicture(std::filesystem::path path, std::shared_ptr<const Picture> picture) {
  if (!picture || picture->empty()) throw FileError("There is no picture.");
  std::erase_if(saving, HasEnded);
  // Each waits for the one before, so that two of the same name cannot cross.
  auto write = [path, picture, before = saving.empty() ? std::shared_future<void>() : saving.back()]() mutable {
    // Waits without get, so a failure of the earlier save stays with its own task and does not
    // stop this one.
    if (before.valid()) std::exchange(before, {}).wait();
    WriteFileSafely(path, std::exchange(picture, nullptr)->EncodePng());
  };
  const std::shared_future<void> work = saving.emplace_back(std::async(std::launch::async, write));
  do {
    co_await NextFrame();
  } while (!HasEnded(work));
  // Rethrows in the task what the thread threw.
  work.get();
}

void AwaitSavedPictures() {
  for (const auto& work : std::exchange(saving, {})) work.wait();
}

}  // namespace veyra

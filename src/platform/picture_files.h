// Saves pictures as PNG files beside the frame loop, since encoding one takes many frames' time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/picture.h"
#include "engine/task.h"

namespace veyra {

/// Throws FileError. Stopping the task does not stop the saving, which ends before the game does.
Task<> SavePicture(std::filesystem::path path, std::shared_ptr<const Picture> picture);
/// Blocks until every picture is on disk: for a stepped clock, which holds still meanwhile, and for quitting.
void AwaitSavedPictures();

}  // namespace veyra

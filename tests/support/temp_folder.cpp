/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace veyra {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "veyra-test-XXXXXX";
  // Fills in the X's in place, so the name is complete only afterwards.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace veyra

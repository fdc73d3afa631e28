/*
 * Opens a library by its file name and looks up its functions, turning either failure into an
 * exception that names the file.
 */
#include "engine/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace veyra {

SharedLibrary::SharedLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error("Cannot open " + file_ + ": " + dlerror());
}

void* SharedLibrary::FindAddress(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(file_ + " has no " + name);
  return address;
}

}  // namespace veyra

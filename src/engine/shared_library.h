// System libraries that only some features need, opened when one of them is first used rather than with the program,
// so that starting the game waits for none of them.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace veyra {

class SharedLibrary {
 public:
  /// Throws a std::runtime_error when the file cannot be opened. The library stays open until the program ends.
  explicit SharedLibrary(const char* file);

  /// The function of that name, of the type that the library's header declares; throws when it has none.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindAddress(name));
  }

 private:
  void* FindAddress(const char* name) const;

  std::string file_;
  void* handle_ = nullptr;
};

/// A table of a library's calls, made when first asked for; none when the library cannot be opened, with a warning
/// that begins with what then goes missing ("There is no sound").
template <class Table>
const Table* OpenOrNone(const char* missing) {
  try {
    static const Table table;
    return &table;
  } catch (const std::runtime_error& error) {
    LogWarning("{}: {}", missing, error.what());
    return nullptr;
  }
}

}  // namespace veyra

/// A member of a table of a library's functions, named after the function without its prefix, and found by the whole
/// name: VEYRA_LIBRARY_CALL(library, Mix_, Playing) gives `Playing`, of the type of Mix_Playing. The header's
/// declaration only gives the type, so the program is not linked with the library.
#define VEYRA_LIBRARY_CALL(library, prefix, name) \
  decltype(&::prefix##name) name = (library).Find<decltype(::prefix##name)>(#prefix #name)

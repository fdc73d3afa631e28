// The cryptography library, opened when a token is first read or a device's id is digested: nothing needs it while the
// game starts.
#pragma once

#include <openssl/evp.h>

#include "engine/shared_library.h"

namespace veyra {

struct CryptoLibrary {
  SharedLibrary library{"libcrypto.so.3"};
  VEYRA_LIBRARY_CALL(library, EVP_, DecodeBlock);
  VEYRA_LIBRARY_CALL(library, EVP_, Digest);
  VEYRA_LIBRARY_CALL(library, EVP_, md5);
};

/// Throws a std::runtime_error when the library is missing.
inline const CryptoLibrary& Crypto() {
  static const CryptoLibrary library;
  return library;
}

}  // namespace veyra

// The id that the system gives this device, and the digest in which advertising networks take it.
#pragma once

#include <string>
#include <string_view>

namespace veyra {

/// Empty when the system has none.
std::string SystemDeviceId();
/// 32 lower-case hexadecimal digits; empty when the cryptography library is missing.
std::string Md5Hex(std::string_view bytes);

}  // namespace veyra

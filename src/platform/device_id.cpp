/*
 * Reads the system's id for this device, and turns bytes into an MD5 digest written as hexadecimal
 * text.
 */
#include "platform/device_id.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

#include "platform/crypto_library.h"

namespace veyra {

std::string SystemDeviceId() {
  std::string id;
  std::ifstream("/etc/machine-id") >> id;
  return id;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  try {
    Crypto().Digest(bytes.data(), bytes.size(), digest.data(), nullptr, Crypto().md5(), nullptr);
  } catch (const std::runtime_error&) {
    return "";
  }
  // Two digits for each byte keep leading zeros: 0x0a gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace veyra

#include "platform/device_id.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>

namespace veyra {

std::string SystemDeviceId() {
  std::string id;
  std::ifstream("/etc/machine-id") >> id;
  return id;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace veyra

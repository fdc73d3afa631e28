/*
 * Cuts the middle part out of a three-part token, turns it from base64url into JSON and hands back
 * the object, or null JSON when a step fails. The other two parts are not read.
 */
#include "platform/jwt.h"

#include <algorithm>

#include "platform/crypto_library.h"

namespace veyra {
namespace {

std::string DecodeBase64Url(std::string text) {
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  std::erase(text, '=');
  // Taken before the padding goes on, since the decoder makes three bytes of each four characters:
  // "YWI" gives 3 * 3 / 4 = 2 bytes, and the third, which comes from the padding, is cut off.
  const std::size_t length = text.size() * 3 / 4;
  while (text.size() % 4 != 0) text += '=';
  std::string bytes(text.size(), '\0');
  try {
    const int decoded =
        Crypto().DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                             reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    return decoded < 0 ? "" : bytes.substr(0, length);
  } catch (const std::runtime_error&) {
    // Without the library no token can be read.
    return "";
  }
}

}  // namespace

Json ReadJwtClaims(std::string_view token) {
  if (std::ranges::count(token, '.') != 2) return {};
  const std::size_t start = token.find('.') + 1;
  const auto claims = Json::Parse(DecodeBase64Url(std::string(token.substr(start, token.rfind('.') - start))));
  return claims && claims->IsObject() ? *claims : Json();
}

}  // namespace veyra

#include "backend/core/crypto.h"

#include <fmt/core.h>
#include <sodium.h>

#include <jwt/base64.hpp>

#include "backend/core/text.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kSecretLength = 43;  // 256 bits in letters and digits
constexpr std::size_t kCodeLength = 8;

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("the cryptography library cannot start");
}

std::string Base64Url(const std::string& bytes) {
  std::string text = jwt::base64_encode(bytes.data(), bytes.size());
  text.resize(jwt::base64_uri_encode(text.data(), text.size()));
  return text;
}

/// HS256, as the token library would sign it. The services sign a token as they start, while the window opens, so
/// this is done by the library built into the program rather than by one that would have to be opened.
std::string Signature(std::string_view signedText, const std::string& key) {
  StartSodium();
  std::string bytes(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_state state;
  if (crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size()) != 0 ||
      crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(signedText.data()),
                                    signedText.size()) != 0 ||
      crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(bytes.data())) != 0) {
    throw std::runtime_error("a token cannot be signed");
  }
  return Base64Url(bytes);
}

}  // namespace

std::string RandomText(std::size_t length, std::string_view alphabet) {
  StartSodium();
  std::string text(length, ' ');
  for (char& c : text) c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
  return text;
}

std::string RandomSecret() { return RandomText(kSecretLength, kLettersAndDigits); }

std::string RandomUuid() {
  const auto hex = [](std::size_t length) { return RandomText(length, "0123456789abcdef"); };
  return fmt::format("{}-{}-4{}-{}{}-{}", hex(8), hex(4), hex(3), RandomText(1, "89ab"), hex(3), hex(12));
}

std::string RandomCode() { return RandomText(kCodeLength, "ABCDEFGHJKMNPQRSTUVWXYZ23456789"); }

bool SameSecret(std::string_view a, std::string_view b) {
  return !a.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashSecret(std::string_view secret) {
  StartSodium();
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
  return Base64Url(hash);
}

std::string HashPassword(std::string_view password, bool cheap) {
  StartSodium();
  // The usual floor for Argon2id, with one pass more. The library's own preset would double the game's memory.
  constexpr unsigned long long kPasses = 3;
  constexpr std::size_t kMemory = 19 << 20;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), cheap ? crypto_pwhash_OPSLIMIT_MIN : kPasses,
                        cheap ? crypto_pwhash_MEMLIMIT_MIN : kMemory) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash;
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string SignToken(const Json& claims, const std::string& key) {
  const std::string signedText = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.Dump());
  return signedText + "." + Signature(signedText, key);
}

std::optional<Json> ReadToken(const std::string& token, const std::string& key) {
  const auto first = token.find('.');
  const auto last = token.rfind('.');
  if (first == last) return std::nullopt;
  // The signature comes first, so nothing that a stranger wrote is decoded and the header's "alg" has no say.
  if (!SameSecret(token.substr(last + 1), Signature(token.substr(0, last), key))) return std::nullopt;
  return Json::Parse(jwt::base64_uri_decode(token.data() + first + 1, last - first - 1));
}

}  // namespace veyra::backend

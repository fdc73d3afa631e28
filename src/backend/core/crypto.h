// Random values, password hashes and signed tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace veyra::backend {

std::string RandomText(std::size_t length, std::string_view alphabet);
/// Long enough that nobody guesses it.
std::string RandomSecret();
std::string RandomUuid();
/// Eight capitals and digits that are easy to read out and type.
std::string RandomCode();

/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);
/// For random secrets, which need no slow hash.
std::string HashSecret(std::string_view secret);

/// Argon2id. `cheap` takes the lowest cost, for tests.
std::string HashPassword(std::string_view password, bool cheap);
bool PasswordMatches(std::string_view password, const std::string& hash);

/// A JWT signed with HS256.
std::string SignToken(const Json& claims, const std::string& key);
/// The claims of a token signed with this key. Whether it has expired is the caller's question.
std::optional<Json> ReadToken(const std::string& token, const std::string& key);

}  // namespace veyra::backend

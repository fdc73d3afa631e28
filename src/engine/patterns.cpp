/*
 * Compiles the pattern anew on every call; a malformed one throws std::regex_error.
 */
#include "engine/patterns.h"

#include <regex>

namespace veyra {

bool Matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

std::string WithoutMatches(const std::string& text, const char* pattern) {
  return std::regex_replace(text, std::regex(pattern), "");
}

}  // namespace veyra

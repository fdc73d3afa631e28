// Text against regular expressions, byte by byte. The standard library's are slow to compile, so they stay behind this.
#pragma once

#include <string>

namespace veyra {

/// Whether the whole text matches. It recurses at each repeat, so text from outside needs a pattern of bounded length.
bool Matches(const std::string& text, const char* pattern);
std::string WithoutMatches(const std::string& text, const char* pattern);

}  // namespace veyra

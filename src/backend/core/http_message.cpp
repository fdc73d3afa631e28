#include "backend/core/http_message.h"

#include <algorithm>

#include "platform/url.h"

namespace veyra::backend {

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) pieces.push_back(PercentDecode(path.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

}  // namespace veyra::backend

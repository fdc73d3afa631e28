#include "platform/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <memory>

#include "engine/strings.h"
#include "platform/curl_library.h"

namespace veyra {
namespace {

std::string PartOf(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl.url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(curl.free)> owner(text, curl.free);
  return text ? text : "";
}

std::string DecodeField(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace(spaced, '+', ' ');
  return PercentDecode(spaced);
}

}  // namespace

// The library takes a length of 0 to mean "up to the terminator", which a view may lack.
std::string PercentEncode(std::string_view text) {
  if (text.empty()) return {};
  const CurlLibrary& curl = Curl();
  const std::unique_ptr<char, decltype(curl.free)> encoded(
      curl.easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl.free);
  return encoded ? encoded.get() : "";
}

std::string PercentDecode(std::string_view text) {
  if (text.empty()) return {};
  const CurlLibrary& curl = Curl();
  int length = 0;
  const std::unique_ptr<char, decltype(curl.free)> decoded(
      curl.easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl.free);
  return decoded ? std::string(decoded.get(), length) : "";
}

std::string FormEncode(const FormFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return text;
}

FormFields FormDecode(std::string_view text) {
  FormFields fields;
  while (!text.empty()) {
    const std::string_view field = text.substr(0, text.find('&'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    const std::string_view name = field.substr(0, field.find('='));
    const std::string_view value = field.substr(std::min(name.size() + 1, field.size()));
    if (!field.empty()) fields.emplace_back(DecodeField(name), DecodeField(value));
  }
  return fields;
}

std::optional<std::string> FindField(const FormFields& fields, std::string_view name) {
  const auto field = std::ranges::find(fields, name, &FormFields::value_type::first);
  return field == fields.end() ? std::nullopt : std::optional(field->second);
}

std::string WithoutQueryAndFragment(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}

std::optional<Url> Url::Parse(std::string_view address) {
  if (address.find('\0') != address.npos) return std::nullopt;
  const CurlLibrary& curl = Curl();
  const std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parsed(curl.url(), curl.url_cleanup);
  CURLU* parts = parsed.get();
  if (curl.url_set(parts, CURLUPART_URL, std::string(address).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url{ToLower(PartOf(curl, parts, CURLUPART_SCHEME)), ToLower(PartOf(curl, parts, CURLUPART_HOST)),
          PartOf(curl, parts, CURLUPART_PATH), PartOf(curl, parts, CURLUPART_QUERY),
          PartOf(curl, parts, CURLUPART_FRAGMENT)};
  return url.host.empty() ? std::nullopt : std::optional(url);
}

bool Url::IsLoopback() const {
  in_addr address{};
  if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace veyra

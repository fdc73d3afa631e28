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

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

/// -1 for anything but a hexadecimal digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string DecodeField(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace(spaced, '+', ' ');
  return PercentDecode(spaced);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
  }
  return encoded;
}

// A % that two hexadecimal digits do not follow stays as it is.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high << 4 | low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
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

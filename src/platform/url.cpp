/*
 * Splits addresses with libcurl's URL parser and does the percent and form encoding by hand.
 * FormDecode undoes FormEncode field by field, keeping the order and repeated names. Url::Parse
 * lowers the case of scheme and host, on which IsWeb and IsLoopback rely for their plain
 * comparisons.
 */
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
  // A part that the address lacks leaves the pointer null, which reads as empty text.
  curl.url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(curl.free)> owner(text, curl.free);
  return text ? text : "";
}

std::string DecodeField(std::string_view text) {
  std::string spaced(text);
  // Plus signs go first, so that an encoded one survives: "a%2Bb+c" becomes "a+b c".
  std::ranges::replace(spaced, '+', ' ');
  return PercentDecode(spaced);
}

}  // namespace

// Written here rather than asked of the transfer library, which the local services would otherwise have to open
// before the first frame.
std::string PercentEncode(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char each : text) {
    // Unsigned, since a byte from 0x80 up can be a negative char and would index before the table;
    // 0xC3 gives "%C3".
    const auto byte = static_cast<unsigned char>(each);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    if (plain || each == '-' || each == '.' || each == '_' || each == '~') {
      encoded += each;
    } else {
      encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  auto digit = [](char each) {
    if (each >= '0' && each <= '9') return each - '0';
    if (each >= 'a' && each <= 'f') return each - 'a' + 10;
    return each >= 'A' && each <= 'F' ? each - 'A' + 10 : -1;
  };
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be there and valid, or the percent sign stays as it is: "100%" and "%zz"
    // come out unchanged, while "%41" becomes "A".
    const int high = text[i] == '%' && i + 2 < text.size() ? digit(text[i + 1]) : -1;
    const int low = high >= 0 ? digit(text[i + 2]) : -1;
    if (low < 0) {
      decoded += text[i];
      continue;
    }
    decoded += static_cast<char>(high << 4 | low);
    i += 2;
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
    // Only the first equals sign parts the two: "a=1=2" has the value "1=2", and "a" alone has an
    // empty one.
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
  // The C string below would end at a zero byte, and only the front of the address would be
  // parsed.
  if (address.find('\0') != address.npos) return std::nullopt;
  const CurlLibrary& curl = Curl();
  const std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parsed(curl.url(), curl.url_cleanup);
  CURLU* parts = parsed.get();
  // The flag lets schemes pass that libcurl cannot carry, so callers who need a web address must
  // ask IsWeb.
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
  // The whole 127 block counts: in host byte order its first address after zero is 0x7F000001, and
  // shifting by 24 leaves 127. Names are not looked up.
  if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace veyra

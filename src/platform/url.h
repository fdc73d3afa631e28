// Web addresses: taking them apart, and making any text safe to put into one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyra {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// For one path segment or query value: everything but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
/// "a=1&b=two%20words", for a query or a form's body.
std::string FormEncode(const FormFields& fields);
FormFields FormDecode(std::string_view text);
/// The first field of that name.
std::optional<std::string> FindField(const FormFields& fields, std::string_view name);
/// The part of an address that a log may hold.
std::string WithoutQueryAndFragment(std::string_view address);

struct Url {
  std::string scheme;  ///< In lower case, as the host is.
  std::string host;
  std::string path;
  std::string query;  ///< Still encoded, as the fragment is.
  std::string fragment;

  /// None for anything but an absolute address with a host.
  static std::optional<Url> Parse(std::string_view address);
  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  /// Whether the host is this machine.
  bool IsLoopback() const;
};

}  // namespace veyra

#include "backend/core/call.h"

#include <fmt/core.h>

namespace veyra::backend {
namespace {

std::string Find(const std::map<std::string, std::string>& values, const std::string& name) {
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string Call::Query(const std::string& name) const { return Find(request.query, name); }

std::string Call::Header(const std::string& lowerCaseName) const { return Find(request.headers, lowerCaseName); }

std::string Call::BearerToken() const {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = Header("authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

Json Call::Body() const {
  auto body = Json::Parse(request.body);
  if (!body || !body->IsObject()) throw Refusal(kBadRequest, "The body is not a JSON object", "bad_json");
  return std::move(*body);
}

void Call::RequireSelf(const std::string& namedUserId) const {
  if (namedUserId != user.id) throw Refusal(kForbidden, "You can only act as yourself");
}

std::string RequireText(const Json& object, std::string_view key, std::size_t maxLength) {
  std::string text = object[key].String();
  if (text.empty() || text.size() > maxLength) {
    throw Refusal(kBadRequest, fmt::format("The {} must be a text of 1 to {} characters", key, maxLength));
  }
  return text;
}

int RequireInt(const Json& object, std::string_view key, int least, int most) {
  const Json& value = object[key];
  if (!value.IsInteger() || value.Int64() < least || value.Int64() > most) {
    throw Refusal(kBadRequest, fmt::format("The {} must be a whole number from {} to {}", key, least, most));
  }
  return value.Int();
}

void Anyone(Call&) {}

void SignedIn(Call& call) { call.user = call.backend.accounts.Authenticate(call.BearerToken()); }

}  // namespace veyra::backend

/*
 * Turns what the game wants of the bot service into HTTP requests, and reads the JSON answers back
 * into records. ForPlayer must succeed first, as every request carries the player's token and all
 * but List the user id taken from it; Send does both steps for the caller. Create and Update share
 * Submit, which puts the prompt in the body and the rest in the query. The functions at the end
 * make names, counts and failures fit to send or show.
 */
#include "social/bots/bot_service.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/strings.h"
#include "platform/jwt.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"

namespace veyra {
namespace {

constexpr float kTimeLimit = 8;
constexpr const char* kChatAppId = "com.orvelnest.veyra";
constexpr const char* kJsonType = "application/json";
/// The status of a request that the service has taken and is still working on.
constexpr int kAccepted = 202;

Json MessageRequest(std::string_view text, std::string_view appId) {
  const Json content = Json::Object({{"type", "text"}, {"text", text}, {"app_id", appId}});
  const Json message = Json::Object({{"content", Json::Array().Push(content)}});
  return Json::Object({{"messages", Json::Array().Push(message)}});
}

/// Dots alone would be taken for a step up the path.
std::string PathSegment(std::string_view name) {
  // A name of ".." becomes "%2E%2E", while "a.b" goes to PercentEncode; an empty name stays empty.
  if (name.find_first_not_of('.') != name.npos) return PercentEncode(name);
  std::string encoded;
  for (std::size_t dot = 0; dot < name.size(); ++dot) encoded += "%2E";
  return encoded;
}

/// The encoding that the service expects for the values of a bot's form.
std::string FormValue(std::string_view text) {
  constexpr std::string_view kUnchanged = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!()*-._";
  std::string encoded;
  for (char byte : text) {
    if (kUnchanged.find(byte) != kUnchanged.npos) {
      encoded += byte;
    } else {
      // Works byte by byte with small hex digits, so a two-byte é gives %c3%a9. The cast matters
      // where char is signed: such a byte would be negative and print with a minus sign.
      encoded += byte == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

MetaData ReadMeta(const Json& json) {
  const auto text = [&](std::string_view key) { return json.InAnyCase(key).String(); };
  MetaData meta{.character_orig_name = text("character_orig_name"),
                .owner_name = text("owner_name"),
                .costume = {text("head"), text("body"), text("legs")}};
  if (json.InAnyCase("short_desc").IsString()) meta.short_desc = text("short_desc");
  // A record without a game, or with a null one, keeps the default kGame and so passes the filter
  // of ReadBotList.
  if (!json.InAnyCase("game").IsNull()) meta.game = text("game");
  return meta;
}

}  // namespace

Json MetaData::ToJson() const {
  return Json::Object({{"short_desc", short_desc.value_or("")},
                       {"game", game},
                       {"character_orig_name", character_orig_name},
                       {"owner_name", owner_name},
                       {"head", costume.head},
                       {"body", costume.body},
                       {"legs", costume.legs}});
}

ratingResponse ratingResponse::From(const Json& json) {
  return {json.InAnyCase("thumbs_up").Int(), json.InAnyCase("thumbs_down").Int(), json.InAnyCase("downloads").Int()};
}

bool ratingResponse::Fits(const Json& json) {
  return json.IsObject() &&
         std::ranges::all_of(std::array{"thumbs_up", "thumbs_down", "downloads"}, [&](const char* key) {
           const Json& count = json.InAnyCase(key);
           return count.IsNumber() || count.IsNull();
         });
}

BotResponse BotResponse::From(const Json& json) {
  const Json& msg = json["msg"];
  // Null content is let through, but a number or a list there gives a BotResponse without msg.
  if (!msg.IsObject() || !(msg["content"].IsString() || msg["content"].IsNull())) return {};
  return {ResponseMessage{msg["content"].String(), msg["emotion"].String(), msg["raw_emotion"].String()}};
}

std::optional<CreateBotResponse> CreateBotResponse::From(const Json& json) {
  // Any object will do, even one without msg; a bare string or list is refused.
  if (!json.IsObject()) return std::nullopt;
  return CreateBotResponse{json["msg"].String()};
}

std::optional<BotService> BotService::ForPlayer() {
  BotService service;
  service.token_ = SupabaseManager::Instance->GetAccessToken().value_or("");
  if (service.token_.empty()) {
    LogError("Access Token is null or empty");
    return std::nullopt;
  }
  const Json claims = ReadJwtClaims(service.token_);
  service.userId_ = claims["sub"].String();
  if (service.userId_.empty()) {
    LogError("The access token names no user");
    return std::nullopt;
  }
  const std::string email = claims["email"].String();
  // Without an @, find gives npos and the whole text is kept; an empty email gives an empty name.
  service.ownerName_ = email.substr(0, email.find('@'));
  return service;
}

// The callable is taken by value, so it stays alive in the coroutine's frame, but what it captures
// by reference must last until it has run.
Task<HttpResponse> BotService::Send(std::function<HttpRequest(const BotService&)> build) {
  const auto service = ForPlayer();
  if (!service) co_return HttpResponse{.error = "Not signed in"};
  const HttpRequest request = build(*service);
  co_return co_await Http().Send(request);
}

HttpRequest BotService::Request(std::string method, std::string_view target) const {
  return HttpRequest(std::move(method), Setting("BotServiceBaseUrl").append(target))
      .Bearer(token_)
      .Header("X-API-KEY", Setting("BotServiceApiKey"));
}

HttpRequest BotService::Turn(std::string_view botName, std::string_view model, std::string_view topic,
                             std::string_view text) const {
  // Every value is encoded, so an & in a topic cannot start a new parameter.
  const auto target = fmt::format("/bot/generate?user_id={}&bot_name={}&model={}&extra={}", PercentEncode(userId_),
                                  PercentEncode(botName), PercentEncode(model), PercentEncode(topic));
  return Request("POST", target)
      .JsonBody(MessageRequest(text, kChatAppId))
      .Header("Accept", kJsonType)
      .TimeLimit(kTimeLimit);
}

HttpRequest BotService::List(std::string_view botName) const {
  return Request("GET", "/bot/characters?bot_name=" + PercentEncode(botName))
      .Header("Accept", kJsonType)
      .TimeLimit(kTimeLimit);
}

HttpRequest BotService::Submit(std::string_view path, FormFields query, const BotDraft& draft) const {
  MetaData meta = draft.meta;
  meta.owner_name = ownerName_;
  query.emplace_back("meta", meta.ToJson().Dump());
  std::string target(path);
  char separator = '?';
  // The exchange yields ? for the first field and & from then on. Only values are encoded, so keys
  // must be plain already.
  for (const auto& [key, value] : query) target += std::exchange(separator, '&') + key + "=" + FormValue(value);
  return Request("POST", target).JsonBody(MessageRequest(draft.prompt, "")).Header("accept", kJsonType);
}

HttpRequest BotService::Create(const BotDraft& draft) const {
  std::string id = ToLower(draft.characterName);
  // "Star Guide" gets the id "star_guide", while character_name keeps its capitals. A name that
  // came through ModifyString has no spaces left to replace.
  std::ranges::replace(id, ' ', '_');
  return Submit("/bot/characters/",
                {{"user_id", userId_},
                 {"bot_name", draft.botName},
                 {"character_id", id},
                 {"character_name", draft.characterName}},
                draft);
}

HttpRequest BotService::Update(std::string_view currentName, const BotDraft& draft) const {
  return Submit("/bot/characters/" + PathSegment(currentName),
                {{"new_owner_id", userId_}, {"bot_name", draft.botName}, {"character_name", std::string(currentName)}},
                draft);
}

HttpRequest BotService::Rate(std::string_view name, int rating) const {
  const auto target =
      fmt::format("/ratings/objects/{}/rate?user_id={}&rating={}", PathSegment(name), PercentEncode(userId_), rating);
  return Request("POST", target).Header("accept", kJsonType).TimeLimit(kTimeLimit);
}

HttpRequest BotService::Download(std::string_view name) const {
  const auto target = fmt::format("/ratings/objects/{}/download?user_id={}", PathSegment(name), PercentEncode(userId_));
  return Request("POST", target).Header("accept", kJsonType);
}

std::optional<BotList> ReadBotList(const Json& answer) {
  if (!answer.IsObject()) return std::nullopt;
  BotList bots;
  for (const auto& [key, record] : answer.Members()) {
    MetaData meta = ReadMeta(record.InAnyCase("meta"));
    // Skips records with no base character and those of other games. If none is left the list is
    // empty, which callers can tell from the nullopt of an answer that is no object.
    if (meta.character_orig_name.empty() || !Contains(meta.game, MetaData::kGame)) continue;
    bots.push_back({record.InAnyCase("character_name").String(), std::move(meta), ratingResponse::From(record)});
  }
  return bots;
}

std::string DescribeFailure(const HttpResponse& response) {
  if (!response.ok()) return "Failed to connect to the server. Please try again later.";
  // 202 is a success status, so ok() lets it pass and it needs its own test. What remains is an
  // answer that came but could not be used.
  if (response.status == kAccepted) return "Request is still in progress. Please wait.";
  return "Failed to process the data. Please try again later.";
}

std::string ErrorResponse::Notice() const {
  constexpr std::string_view kMark = "Error:";
  // The first mark counts: "Refused. Error: name taken" gives "name taken".
  const auto at = detail.find(kMark);
  return at == detail.npos ? "" : Trim(detail.substr(at + kMark.size()));
}

std::string ModifyString(std::string_view input) {
  std::string name;
  // For blanks alone the search gives npos, and npos + 1 is 0, so the name is empty. In "star
  // guide " the first 11 letters are kept; the first space becomes _, and the second is dropped
  // because the name already ends with one. Leading blanks are not trimmed, so " star" gives
  // "_star".
  for (char letter : input.substr(0, input.find_last_not_of(kWhiteSpace) + 1)) {
    if (letter == ' ') letter = '_';
    if (letter != '_' || !name.ends_with('_')) name += letter;
  }
  return name;
}

std::string FormatCount(int count) {
  constexpr int kThousand = 1000;
  constexpr int kMillion = 1000000;
  if (count <= kThousand) return std::to_string(count);
  const bool millions = count > kMillion;
  // Rounds to two decimals, and {:g} drops trailing zeros: 1234 gives 123 hundredths, so 1.23K. A
  // limit itself belongs to the smaller unit: 1000 stays 1000, and 1000000 reads 1000K. The factor
  // 100.0 makes the product a double, so a large count cannot overflow.
  const double hundredths = std::round(count * 100.0 / (millions ? kMillion : kThousand));
  return fmt::format("{:g}{}", hundredths / 100, millions ? 'M' : 'K');
}

}  // namespace veyra

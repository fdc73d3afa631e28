// What the game and the bot service say to each other: the requests, and the records of their answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace veyra {

/// The service's name for this game's family of bots, and the model that answers for them.
inline constexpr const char* kBotFamily = "quorbitchat";
inline constexpr const char* kBotModel = "default";

/// The item ids of a bot's clothes; empty where none was chosen.
struct BotCostume {
  std::string head, body, legs;
};

struct MetaData {
  static constexpr const char* kGame = "Veyra Tides";

  std::optional<std::string> short_desc;
  std::string game = kGame;
  std::string character_orig_name;  ///< The base character's lower-case id.
  std::string owner_name;
  BotCostume costume;

  Json ToJson() const;
};

struct ratingResponse {
  /// Whether it is an object whose counts, where it has them, are numbers.
  static bool Fits(const Json& json);
  static ratingResponse From(const Json& json);

  int thumbs_up = 0;
  int thumbs_down = 0;
  int downloads = 0;
};

struct CharacterFromResponse {
  std::string character_name;  ///< The bot's identity in every call, and the topic of its conversation.
  MetaData meta;
  ratingResponse counts;
};
using BotList = std::vector<CharacterFromResponse>;

struct ResponseMessage {
  std::string content;  ///< Words, or a link to a picture.
  std::string emotion;
  std::string raw_emotion;
};

struct BotResponse {
  static BotResponse From(const Json& json);

  std::optional<ResponseMessage> msg;
};

struct CreateBotResponse {
  /// None for an answer that is no record.
  static std::optional<CreateBotResponse> From(const Json& json);

  std::string msg;
};

struct ErrorResponse {
  static ErrorResponse From(const Json& json) { return {json["detail"].String()}; }
  /// The reason of the refusal, for the player; empty when it gives none.
  std::string Notice() const;

  std::string detail;
};

/// What is sent to create or update a bot.
struct BotDraft {
  std::string botName = kBotFamily;
  std::string characterName;
  std::string prompt;
  MetaData meta;  ///< Its owner is filled in from the token.
};

/// Builds the requests of one signed-in player.
class BotService {
 public:
  /// None, with a line in the log, without a token that names a user.
  static std::optional<BotService> ForPlayer();
  /// Sends what `build` makes. Without a signed-in player it fails as a lost connection does.
  static Task<HttpResponse> Send(std::function<HttpRequest(const BotService&)> build);

  HttpRequest Turn(std::string_view botName, std::string_view model, std::string_view topic,
                   std::string_view text) const;
  HttpRequest List(std::string_view botName) const;
  HttpRequest Create(const BotDraft& draft) const;
  /// The bot keeps its name, whatever the draft's is.
  HttpRequest Update(std::string_view currentName, const BotDraft& draft) const;
  HttpRequest Rate(std::string_view name, int rating) const;
  HttpRequest Download(std::string_view name) const;

 private:
  HttpRequest Request(std::string method, std::string_view target) const;
  HttpRequest Submit(std::string_view path, FormFields query, const BotDraft& draft) const;

  std::string token_, userId_, ownerName_;
};

/// This game's bots of a list answer, in its order. None for an answer that is no list of bots.
std::optional<BotList> ReadBotList(const Json& answer);
/// What to tell the player of an answer that is of no use.
std::string DescribeFailure(const HttpResponse& response);
/// A typed name as the service stores it: "star  guide " becomes "star_guide".
std::string ModifyString(std::string_view input);
/// 999, 1.5K, 2.5M.
std::string FormatCount(int count);

}  // namespace veyra

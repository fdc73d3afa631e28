// The client's calls about published games: publishing one, listing them, and reading one.
#include "engine/log.h"
#include "minigames/picker/minigame_selector.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/user_games/ugc_public_game_slot.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

using Status = ResponseFromServer::Status;

constexpr const char* CREATE_CONTENT_PATH = "create-content";
constexpr const char* GET_CONTENT_PATH = "get-contents";
constexpr const char* GET_RANKED_PATH = "get-ranked-contents";
// Holds the whole path, since Tracking joins it to the service's base setting itself and does not
// go through Address.
constexpr const char* BASE_PATH_TRACKING = "/v1/tracking/";

HttpRequest GetJson(std::string address) {
  return HttpRequest::Get(std::move(address)).Header("Content-Type", "application/json");
}

// Only the body is judged here, not the HTTP status: a reply without data becomes a JsonError for
// the caller.
UGCResponseFormModel DataOf(const HttpResponse& response) {
  auto reply = ResponseFromServer::Read(response.body);
  if (!reply.data) throw JsonError("The reply has no data");
  return std::move(*reply.data);
}

}  // namespace

// Sets the minigame and the game id on its own copy of the form, so the caller need not fill them
// in. The new id is returned only after the HTTP status, the reply's status and the id itself have
// all been checked.
Task<std::optional<std::string>> UGCControllers::CreateUGCContent(UGCContentForm model, std::string miniGameID) {
  model.minigame = miniGameID;
  model.game_id = model.tags = game_id;
  const auto request = HttpRequest::Post(Address(CREATE_CONTENT_PATH), model.ToJson());
  BusyOverlay busy;
  const HttpResponse response = co_await SendOrThrow(request);
  // Released by hand so that the overlay is gone before either popup opens.
  busy.Release();
  const auto reply = ResponseFromServer::Read(response.body);
  // Comes after the body has been read, so an unreadable answer throws first and the listeners
  // hear nothing. A refusal does reach them.
  onPublishAnswered.Invoke();

  // A missing status reads as success, so the status alone proves nothing.
  if (response.ok() && reply.status == Status::Success && reply.data && !reply.data->id.empty()) {
    UIPopup::Instance->OpenPopup("Content created successfully");
    RefreshItems();
    co_return reply.data->id;
  }
  LogError("this is error {}", response.body);
  UIPopup::Instance->OpenPopupWarning(reply.messge.empty() ? "Your game could not be published." : reply.messge, {});
  co_return std::nullopt;
}

// The newest selector replaces the former one, and a list that arrives late goes to it.
void UGCControllers::Attach(MinigameSelector& selector) {
  minigameSelector = selector;
  selector.OpenPublicGameButton->Bind(*this, &UGCControllers::OpenPublicList);
}

// The button stays disabled while the fetch runs, which prevents a second one beside it.
// GetContent gives it back.
void UGCControllers::OpenPublicList() {
  minigameSelector->PublicGamePanel->Show();
  minigameSelector->OpenPublicGameButton->SetInteractable(false);
  StartTask(GetContent(kVezazov10Key, game_id));
}

// The old rows are destroyed only once a reply with at least one game is in hand. A failed request
// or an empty reply leaves the list as it was.
Task<> UGCControllers::GetContent(std::string minigame, std::string gameId) {
  // Set up before the first return, so the button comes back on every way out, including signed
  // out and failed. The selector may have gone during the wait, hence the check.
  ScopeExit giveButtonBack([this] {
    if (minigameSelector) minigameSelector->OpenPublicGameButton->SetInteractable(true);
  });
  if (!SignedIn()) co_return;
  const auto request = GetJson(Address(
      fmt::format("{}?minigame={}&game_id={}", GET_CONTENT_PATH, PercentEncode(minigame), PercentEncode(gameId))));
  const HttpResponse response = co_await SendBusy(request);
  if (!response.ok()) co_return LogError("UGC Request Error: {}", response.error);

  Log(LogLevel::Info, response.body);
  try {
    const auto reply = ResponseFromServer::Read(response.body);
    if (reply.status != Status::Success) co_return LogError("UGC Request Error: {}", reply.messge);
    if (!reply.data) co_return LogInfo("UGC content retrieved successfully data is null + ");
    // The selector is tested again because the request was awaited since the list was opened.
    if (reply.data->contents.empty() || !minigameSelector) co_return;
    minigameSelector->PublicGameContentPanel->DestroyChildren();
    for (const UGCContentModel& content : reply.data->contents) AddPublicSlot(content);
  } catch (const JsonError& error) {
    LogError("UGC Request Error: {}", error.what());
  }
}

// The row is spawned before the listing is checked, so an incomplete one still appears, as a
// placeholder that cannot be played.
void UGCControllers::AddPublicSlot(const UGCContentModel& content) {
  Node& row = minigameSelector->PublicGameContentPanel->Spawn("PublicGame", minigameSelector->PublicGamePrefab);
  const std::vector<std::string>& texts = content.metadata.contents;
  if (texts.size() < UGCMetaDataModel::kTextCount) return;
  const Json skins = ParseMetadataText(texts[UGCMetaDataModel::kSkins]);
  const PublicGameSession game{
      .skins = ReadSkins(skins),
      .rewards = ReadRewards(ParseMetadataText(texts[UGCMetaDataModel::kRewards])),
      .shorten_id = content.shorten_id,
      .cost = content.cost,
  };
  if (skins.IsNull()) return LogInfo("ugc changableSkinObjects  is null");

  auto& slot = row.Require<UGCPublicGameSlot>();
  slot.Init(texts[UGCMetaDataModel::kName], content.author_id, game, texts[UGCMetaDataModel::kDescription]);
  // The captures are copies, because the listing belongs to a reply that is gone by the time of a
  // click. Disabling the button before the task starts keeps a second click from opening another
  // session; PlayGame gives it back.
  slot.PlayButton->Bind(*this, [this, minigame = content.minigame, game, button = slot.PlayButton] {
    button->SetInteractable(false);
    StartTask(PlayGame(minigame, game, button));
  });
}

// BASE_PATH already ends in a slash, so the id "ab1" is asked for at /v1/content//ab1. Tidying the
// path would change the address.
Task<UGCMetaDataModel> UGCControllers::GetMetaData(std::string id) {
  // The service expects the doubled slash that this makes.
  const auto request = GetJson(Address("/" + PercentEncode(id)));
  const HttpResponse response = co_await SendOrThrow(request);
  co_return DataOf(response).content;
}

// Throws when nobody is signed in or the reply has no data, unlike
// FetchAndProcessRankedUGCContent, which asks the same address but returns quietly.
Task<std::vector<UGCContentModel>> UGCControllers::GetListRankedUGCContent() {
  const auto request = GetJson(Address(GET_RANKED_PATH));
  const HttpResponse response = co_await SendOrThrow(request, "ugc task ");
  co_return DataOf(response).contents;
}

// The reply goes to the log and nowhere else; use GetListRankedUGCContent for the games
// themselves.
Task<> UGCControllers::FetchAndProcessRankedUGCContent() {
  if (!SignedIn()) co_return;
  const auto request = GetJson(Address(GET_RANKED_PATH));
  const HttpResponse response = co_await Send(request);
  if (!response.ok()) co_return LogError("Error retrieving ranked UGC content single: {}", response.error);
  Log(LogLevel::Info, response.body);
}

// The status in the body decides whether this throws; the HTTP status is not consulted.
Task<std::string> UGCControllers::Tracking(UGCTrackingModel model) {
  const auto request = HttpRequest::Post(Setting("UgcServiceBaseUrl") + BASE_PATH_TRACKING, model.ToJson());
  const HttpResponse response = co_await SendOrThrow(request);
  const auto reply = ResponseFromServer::Read(response.body);
  if (reply.status == Status::Error) throw std::runtime_error(reply.messge);
  co_return reply.messge;
}

}  // namespace veyra

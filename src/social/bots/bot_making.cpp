// Sending the bot form.
#include "collection/characters/character_panel.h"
#include "engine/log.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 6;
constexpr int kSendingDots = 3;
constexpr float kSendingDotSeconds = 0.3f;
constexpr float kPauseBeforeSending = 1;
constexpr float kPauseBeforeBareCall = 0.5f;

void Shake(Button& page) { tween::ShakePosition(page, kShakeSeconds, {.strength = kShakeStrength}); }

}  // namespace

// The costume is read from the chat manager at the moment of the call, so a draft holds what was
// chosen when it was built and later changes do not reach it.
BotDraft ChatRequestManager::Draft(std::string botName, std::string characterName, std::string prompt,
                                   std::string shortDesc, std::string baseCharacter) const {
  return {botName,
          characterName,
          prompt,
          {.short_desc = shortDesc, .character_orig_name = baseCharacter, .costume = chatManager->ChosenCostume()}};
}

// characterId is only tested for being empty; the base character in the draft comes from
// baseCharacter.
Task<> ChatRequestManager::GenerateUrlAndSendRequest(std::string botName, std::string characterId,
                                                     std::string characterName, std::string prompt,
                                                     std::string shortDesc, std::string baseCharacter) {
  const Ref<ChatManager> form = chatManager;
  // Held in the coroutine's frame, so it lasts over the suspensions and ends on each way out, the
  // early return included.
  const LockedButtons sending({form->SendCreateBotButton, form->DressUpBtn});
  if (prompt.empty() || shortDesc.empty() || characterId.empty()) {
    // One button shakes, that of the first thing missing: with both prompt and description empty,
    // only the prompt's moves.
    Shake(prompt.empty() ? *form->PromptBtn : shortDesc.empty() ? *form->DescriptionBtn : *form->CharacterNameBtn);
    co_await Seconds(kShakeSeconds);
    co_return;
  }

  // Both are noted before the request goes out, since formVisit and CurrentBotName may change
  // while it is under way.
  const int visit = form->formVisit;
  const std::string updated = CurrentBotName;
  const BotDraft draft = Draft(botName, ModifyString(characterName), prompt, shortDesc, baseCharacter);
  RoutineHandle dots = form->StartTask(form->LoadingEffect(kSendingDots, kSendingDotSeconds));
  co_await Seconds(kPauseBeforeSending);
  const HttpResponse response = co_await BotService::Send(
      [&](const BotService& bots) { return updated.empty() ? bots.Create(draft) : bots.Update(updated, draft); });
  dots.Stop();
  form->CreateBotNotification->SetText("");

  if (!response.ok()) {
    // A ProtocolError means that the service did answer, so its own reason is shown; other
    // failures get a fixed sentence.
    const bool answered = response.result == HttpResponse::Result::ProtocolError;
    const std::string notice = answered ? ErrorResponse::From(response.json()).Notice() : DescribeFailure(response);
    form->StartTask(form->ShowCreateBotNotification(notice));
  } else if (!CreateBotResponse::From(response.json())) {
    LogError("Failed to deserialize the response.");
  } else if (form->formVisit == visit) {
    // With a name kept here, the next send of the form updates this bot instead of creating one.
    // An answer that arrives after formVisit has moved on skips this.
    CurrentBotName = draft.characterName;
    form->characterPanel->OpenChatPanel();
    if (form->openTopic) form->CloseOnlineBotFeatureForTesting();
  }
}

Task<> ChatRequestManager::CreateBot(std::string botName, std::string characterName, std::string prompt,
                                     std::string shortDesc, std::string baseCharacter) {
  const auto service = BotService::ForPlayer();
  if (!service) co_return;
  co_await Seconds(kPauseBeforeBareCall);
  // Built after the pause, so it carries the costume chosen by then; the name goes as passed,
  // without ModifyString.
  const HttpRequest request = service->Create(Draft(botName, characterName, prompt, shortDesc, baseCharacter));
  co_await Http().Send(request);
}

}  // namespace veyra

// The bots' three tabs, the form with its dress-up, and the test chat.
#include "collection/characters/character_panel.h"
#include "collection/doll/character_handler.h"
#include "engine/log.h"
#include "engine/patterns.h"
#include "shell/ui/ui_popup.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kListNoticeSeconds = 1;
constexpr float kFormNoticeSeconds = 1.5f;

// The old highlight goes before the new one is set, so choosing the same button twice leaves it
// selected. Nothing is highlighted before the first call.
void MoveHighlight(Ref<Button>& highlighted, Button& button) {
  if (highlighted) kit::SetSelected(*highlighted, false);
  highlighted = button;
  kit::SetSelected(button, true);
}

/// A newer text that has taken the notice's place is left alone.
Task<> ShowNotice(Ref<Label> label, std::string text, float seconds) {
  label->SetText(text).Show();
  co_await Seconds(seconds);
  if (label->text() == text) label->SetText("").Hide();
}

}  // namespace

// Sets up the form's fields and buttons. The setters read the fields back after cleaning, so they
// rely on the validators, subscribed ahead of them, having run.
void ChatManager::BindForm() {
  BotNameInputField->onValueChanged.Subscribe(*this, &ChatManager::ValidateBotNameInput);
  PromptInputField->onValueChanged.Subscribe(*this, &ChatManager::ValidateInput);
  DescriptionInputField->onValueChanged.Subscribe(*this, &ChatManager::ValidateInput);
  // The fields are asked, since the event still carries the text from before it was cleaned.
  BotNameInputField->onValueChanged.Subscribe(*this,
                                              [this](auto&) { SetCharacterNameCreateBot(BotNameInputField->text()); });
  PromptInputField->onValueChanged.Subscribe(*this, [this](auto&) { SetPrompt(PromptInputField->text()); });
  DescriptionInputField->onValueChanged.Subscribe(
      *this, [this](auto&) { SetCharacterDescCreateBot(DescriptionInputField->text()); });

  for (const Ref<Button>& page : {PromptBtn, DescriptionBtn, CharacterNameBtn}) {
    // The button handle is copied into the handler, because the loop's list is gone by the time of
    // a tap.
    page->Bind(*this, [this, page] { CloseOtherInputPanel(*page); });
  }
  DressUpBtn->Bind(*this, &ChatManager::OpenCostumePanelChatFeature);
  ExitDressUpBtn->Bind(*this, &ChatManager::CloseCostumePanelChatFeature);
  UpdateBotButton->Bind(*this, &ChatManager::OpenUpdatePanel);
  ReturnBtn->Bind(*this, [this] { OpenCreateBotPanel(true); });
  // The popup answers later, so its callback carries a Ref to the screen.
  PublicBotTestingButton->Bind(*this, [screen = Ref(*this)] {
    UIPopup::Instance->OpenPopupWarning("Do You Want To Publish This Bot?", [screen] {
      screen->OpenCreateBotPanel(true);
      screen->StartTask(screen->ShowCreateBotNotification("Your bot is published!"));
    });
  });
}

void ChatManager::BindTabs() {
  // OpenCreateBotPanel brings up the form and highlights Create; OpenListTab then swaps in the
  // history. In the reverse order the form would end up over the list.
  OpenOnlineBotButton->Bind(*this, [this] {
    OpenCreateBotPanel(false);
    OpenListTab(*OpenBotHistoryPanelBtn);
    OpenBotHistoryPanel();
  });
  CreateBotButton->Bind(*this, [this] {
    OpenCreateBotPanel(false);
    TurnOffOtherPanel(*CreateBotButton);
  });
  ChatWithPublicBotPanelBtn->Bind(*this, [this] {
    OpenListTab(*ChatWithPublicBotPanelBtn);
    OpenPublicBotPanel(true);
    // Rows from an earlier visit are reused, so switching tabs costs no request. RefreshButton
    // fetches regardless of them.
    if (BotSlotContentPanel->childCount() == 0) client->StartTask(client->GetCharacterList(kBotFamily));
  });
  OpenBotHistoryPanelBtn->Bind(*this, [this] {
    OpenListTab(*OpenBotHistoryPanelBtn);
    OpenBotHistoryPanel();
  });
  ExitBtn->Bind(*this, &ChatManager::CloseOnlineBotPanel);
}

void ChatManager::OpenListTab(Button& tab) {
  // A tab also leads out of the test chat, whose card and buttons must not stay over the list.
  if (openTopic) OpenCreateBotPanel(true);
  TurnOffOtherPanel(tab);
  SetSelectedButtonMainFeature(tab);
}

// Shows the panel of the given tab and hides the other two. A button that is none of the three
// tabs drops the selected bot and changes nothing else.
void ChatManager::TurnOffOtherPanel(const Button& button) {
  client->ClearSelectedBot();
  const bool create = CreateBotButton == &button;
  const bool publicBots = ChatWithPublicBotPanelBtn == &button;
  const bool history = OpenBotHistoryPanelBtn == &button;
  if (!create && !publicBots && !history) return;
  // Raised here, in OpenCreateBotPanel and in CloseOnlineBotPanel, so a number noted before one of
  // these no longer matches after it.
  ++formVisit;
  createBotFeaturePanel->SetShown(create);
  PublicBotPanel->SetShown(publicBots);
  BotHistoryPanel->SetShown(history);
  // The lists begin with nobody standing beside them; ChoosePartner brings the doll back once a
  // bot is picked.
  characterHandler->SetShown(create);
  if (publicBots) SetSelectedBotSlot(nullptr);
  // Runs before OpenBotHistoryPanel empties the list, while the highlighted row is still there to
  // be unselected.
  if (history) SetSelectedBotHistorySlot(nullptr);
}

void ChatManager::SetSelectedButtonMainFeature(Button& button) { MoveHighlight(CurrentBtnMainFeature, button); }
void ChatManager::SetSelectedButtonCreateBot(Button& button) { MoveHighlight(CreateBotInputFieldBtn, button); }

void ChatManager::ShowFirstOwnedCharacter() {
  // The panel skips a character that is on the doll already, but a list may have put it there in a bot's clothes.
  const Character* shown = std::exchange(characterHandler->currentCharacter, nullptr);
  characterPanel->SpawnCharactersChat();
  // When the panel has put nobody on the doll, the pointer goes back to the earlier character
  // instead of staying null.
  if (!characterHandler->currentCharacter) characterHandler->currentCharacter = shown;
}

// Resets the screen to an empty form. IsPublic decides just two things, whether the name can be
// edited again and whether the selected bot is dropped; the fields are emptied either way.
void ChatManager::OpenCreateBotPanel(bool IsPublic) {
  ++formVisit;
  for (const Ref<TextField>& field : {BotNameInputField, PromptInputField, DescriptionInputField}) field->SetText("");
  if (IsPublic) {
    BotNameInputField->readOnly = false;
    client->ClearSelectedBot();
  }
  StopLoadingAnimation();
  for (const Ref<Button>& button :
       {ChatWithPublicBotBtn, ReturnBtn, OpenOnlineBotButton, PublicBotTestingButton, UpdateBotButton}) {
    button->Hide();
  }
  for (const Ref<Node>& part : {createBotFeaturePanel, createBotPanel, HorizontalFeatureBtnGroup}) part->Show();
  ExitBtn->Show();
  characterPanel->currentCharacterName->Hide();
  ShowFirstOwnedCharacter();
  characterPanel->CloseChatPanel();
  characterPanel->eidolonsHolder->Hide();
  characterHandler->CharacterPanelOpenMoveToRight();
  // The form opens on the prompt page, whichever page was used last.
  CloseOtherInputPanel(*PromptBtn);
  SetSelectedButtonMainFeature(*CreateBotButton);
}

// Leads from the test chat back to the form, undoing CloseOnlineBotFeatureForTesting. The fields
// keep their text, unlike in OpenCreateBotPanel. The read-only name also marks this as the update
// form, which SetDressingUp relies on.
void ChatManager::OpenUpdatePanel() {
  BotNameInputField->readOnly = true;
  ReturnBtn->Show();
  PublicBotTestingButton->Hide();
  UpdateBotButton->Hide();
  HorizontalFeatureBtnGroup->Hide();
  createBotPanel->Show();
  SendCreateBotButton->Show();
  characterPanel->CloseChatPanel();
  characterPanel->eidolonsHolder->Hide();
  characterHandler->CharacterPanelOpenMoveToRight();
}

// Clears the form away for the test chat and offers two ways on: UpdateBotButton returns to the
// form with its text, and PublicBotTestingButton asks for confirmation, then empties it.
void ChatManager::CloseOnlineBotFeatureForTesting() {
  for (const Ref<Button>& button : {characterPanel->ExitChatBtn, ExitBtn, OpenOnlineBotButton}) button->Hide();
  createBotPanel->Hide();
  UpdateBotButton->Show();
  PublicBotTestingButton->Show();
}

void ChatManager::CloseOnlineBotPanel() {
  ++formVisit;
  StopLoadingAnimation();
  // A fetch still under way may hold this button in its LockedButtons, yet the player must be able
  // to come back in.
  OpenOnlineBotButton->SetInteractable(true);
  for (const Ref<Node>& part :
       {createBotFeaturePanel, PublicBotPanel, BotHistoryPanel, createBotPanel, HorizontalFeatureBtnGroup}) {
    part->Hide();
  }
  ExitBtn->Hide();
  ReturnBtn->Hide();
  // OpenCreateBotPanel(false), used on the way back in, leaves this flag alone, so the name would
  // stay locked if it were not released here.
  BotNameInputField->readOnly = false;
  client->ClearSelectedBot();
  characterHandler->SetShown(true);
  ShowFirstOwnedCharacter();
  // Comes after the character is chosen, so the reset falls on that character and not on the bot's
  // partner.
  characterHandler->ResetCostumeToDefault();
  characterPanel->CloseChatPanelOpenCostumePanel();
}

void ChatManager::OpenCostumePanelChatFeature() {
  SetDressingUp(true);
  characterPanel->OpenCostumePanel();
}

void ChatManager::CloseCostumePanelChatFeature() {
  SetDressingUp(false);
  characterPanel->CloseCostumePanelForChatFeature();
}

// Both directions go through one flag, so what dressing up hides is shown again afterwards, with
// ReturnBtn as the exception below.
void ChatManager::SetDressingUp(bool dressingUp) {
  characterPanel->GiftPanelInCostume->SetShown(!dressingUp);
  ExitDressUpBtn->SetShown(dressingUp);
  for (const Ref<Button>& button : {CreateBotButton, ChatWithPublicBotPanelBtn, OpenBotHistoryPanelBtn, ExitBtn,
                                    SendCreateBotButton, DressUpBtn, characterPanel->ExitChatBtn}) {
    button->SetShown(!dressingUp);
  }
  // Only the update form, whose name is fixed, has this way back.
  ReturnBtn->SetShown(!dressingUp && BotNameInputField->readOnly);
  // Toggling again within the half second would otherwise leave two slides pulling the panel to
  // different places.
  tween::Kill(*SmallPanel);
  tween::MoveX(*SmallPanel, dressingUp ? kFormAwayX : kFormX, kSlideSeconds);
}

// Shows the page that belongs to the button. Any other button leaves the pages as they are but
// still takes the highlight.
void ChatManager::CloseOtherInputPanel(Button& button) {
  if (PromptBtn == &button || DescriptionBtn == &button || CharacterNameBtn == &button) {
    PromptPanel->SetShown(PromptBtn == &button);
    DescriptionPanel->SetShown(DescriptionBtn == &button);
    CharacterNamePanel->SetShown(CharacterNameBtn == &button);
  }
  SetSelectedButtonCreateBot(button);
}

void ChatManager::ValidateBotNameInput(const std::string& input) {
  // Capitals are removed, not turned into small letters: "My Bot_1" becomes "y ot1".
  BotNameInputField->SetText(WithoutMatches(input, "[^a-z0-9 ]"));
}

// Serves both the prompt and the description. The event carries just the text, so the focused
// field is taken as its source; with neither focused nothing is rewritten. "Hi, Bob! It's me."
// becomes "Hi, Bob Its me."
void ChatManager::ValidateInput(const std::string& input) {
  const std::string cleaned = WithoutMatches(input, "[^a-zA-Z0-9_ ,.]");
  if (TextField* field = GetCurrentInputField(); field && cleaned != input) field->SetText(cleaned);
}

TextField* ChatManager::GetCurrentInputField() const {
  if (PromptInputField->focused()) return PromptInputField.get();
  return DescriptionInputField->focused() ? DescriptionInputField.get() : nullptr;
}

void ChatManager::ChooseCostume(const BotCostume& costume) {
  HeadNameStr = costume.head;
  BodyNameStr = costume.body;
  LegsNameStr = costume.legs;
}

void ChatManager::StartLoadingAnimation() { loadingTween = AnimateLoadingDots(LoadingBotText->Show()); }

void ChatManager::StopLoadingAnimation() {
  // LoadingBotText also carries the notices of ShowLoadingText. Without this check, stopping when
  // no dots are running would wipe such a notice.
  if (!loadingTween.active()) return;
  loadingTween.Kill();
  LoadingBotText->SetText("").Hide();
}

Task<> ChatManager::ShowLoadingText(std::string text) { return ShowNotice(LoadingBotText, text, kListNoticeSeconds); }

Task<> ChatManager::ShowCreateBotNotification(std::string text) {
  LogInfo("show create bot notification {}", text);
  return ShowNotice(CreateBotNotification, text, kFormNoticeSeconds);
}

// Writes to the label that ShowCreateBotNotification uses. Text from the dots counts as newer
// there, so a notice they overwrite does not clear the label when its time is up.
Task<> ChatManager::LoadingEffect(int maxDots, float interval) {
  return CycleDots(CreateBotNotification->Show(), "Loading", maxDots, interval);
}

}  // namespace veyra

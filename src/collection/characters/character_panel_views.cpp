// The character panel's switches between the list, the costume panel and the chat.
#include "collection/characters/character_chat.h"
#include "collection/characters/character_panel.h"
#include "collection/characters/panel_places.h"
#include "collection/doll/character_handler.h"
#include "services/session/supabase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/panel_switcher.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

using namespace panel_places;

constexpr float kSlideSeconds = 0.5f;
constexpr float kQuickFadeSeconds = 0.2f;

// An earlier move is stopped first, so that two of them never pull the node to different places.
// The tween is returned for callers that must act when the slide ends.
Tween SlideTo(Node& node, float x) {
  tween::Kill(node);
  return tween::MoveX(node, x, kSlideSeconds);
}

/// For a node with a Group, which takes taps only while it is in use.
Tween SlideAndFade(Node& node, Slide slide, bool inUse, float fadeSeconds) {
  Group& group = node.Require<Group>();
  // Taps are switched at once, before the movement, so a control on its way out no longer answers.
  // The fade runs on the group and the slide on the node, which is why each is stopped separately.
  group.interactable = group.blocksInput = inUse;
  tween::Kill(group);
  tween::Fade(group, inUse ? 1 : 0, fadeSeconds);
  return SlideTo(node, slide.When(inUse));
}

void SlideList(CharacterPanel& panel, bool shown) {
  SlideAndFade(*panel.charactersPanel, kList, shown, kSlideSeconds);
  SlideTo(*panel.currentCharacterName, kName.When(shown));
  SlideTo(*panel.eidolonsHolder, kEidolons.When(shown));
}

void ShowMainControls(CharacterPanel& panel, bool shown) {
  // ExitPanel reads this flag to choose between closing the costume panel and leaving for the
  // banners. It is the inverse of `shown` because these controls are away whenever a sub-view is
  // open.
  panel.chatOpen = !shown;
  SlideAndFade(*panel.openCostumeButton, kCostumeButton, shown, kQuickFadeSeconds);
  SlideAndFade(*panel.shopButton, kShopButton, shown, kQuickFadeSeconds);
  SlideAndFade(*panel.openButton, kOpenButton, shown, kSlideSeconds);
  panel.PremiumChatBtn->SetShown(shown);
  panel.currentCharacterName->SetShown(shown);
}

void SetMusicAudible(bool audible) {
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, audible ? 1 : 0);
}

}  // namespace

void CharacterPanel::ShowCharactersPanel() {
  // Starts the fade from nothing, even if the list was still partly visible from an earlier slide.
  charactersPanel->alpha = 0;
  SlideList(*this, true);
  CharacterHandler::Instance->CharacterPanelOpenMoveToRight();
}

void CharacterPanel::HideCharacters() { SlideList(*this, false); }
void CharacterPanel::ShowCharactersOpenButton() { SlideAndFade(*openButton, kOpenButton, true, kSlideSeconds); }
void CharacterPanel::HideCharactersOpenButton() { SlideAndFade(*openButton, kOpenButton, false, kSlideSeconds); }

void CharacterPanel::OpenCharacterPanel() {
  HideCharactersOpenButton();
  ShowCharactersPanel();
}

void CharacterPanel::CloseCharactersPanel() {
  HideCharacters();
  ShowCharactersOpenButton();
  CharacterHandler::Instance->CharacterPanelCloseMoveToCenter();
}

// The chat sets chatOpen as well, but it hides this button and shows ExitChatBtn instead, so here
// the flag stands for the costume panel.
void CharacterPanel::ExitPanel() { chatOpen ? CloseCostumePanel() : PanelSwitcher::Instance->OpenGachaPanel(); }

void CharacterPanel::EnterSubView() {
  HideCharacters();
  CharacterHandler::Instance->CostumeOpenMoveToLeft();
  ShowMainControls(*this, false);
}

// The list is not brought back: only its open button returns, and the player opens the list from
// there.
void CharacterPanel::LeaveSubView() {
  CharacterHandler::Instance->CostumeCloseMoveToCenter();
  ShowMainControls(*this, true);
}

// The panel is hidden while it is closed, so that its lists are made anew at each opening.
void CharacterPanel::SlideCostumePanel(bool open) {
  Node& panel = *costumeCanvasGroup;
  // Hiding first makes the panel go through a full show even if it is reopened while its closing
  // slide still has it visible.
  if (open) panel.Hide().Show();
  costumeCanvasGroup->alpha = open ? 0 : 1;
  SlideAndFade(panel, kCostumes, open, kQuickFadeSeconds).OnComplete(panel, [&panel, open] { panel.SetShown(open); });
}

void CharacterPanel::OpenCostumePanel() {
  EnterSubView();
  SlideCostumePanel(true);
}

void CharacterPanel::CloseCostumePanel() {
  LeaveSubView();
  SlideCostumePanel(false);
}

void CharacterPanel::CloseCostumePanelForChatFeature() {
  // Set by hand, because ShowMainControls is not called here and the main controls stay away.
  chatOpen = false;
  CharacterHandler::Instance->CostumeCloseMoveToRight();
  SlideCostumePanel(false);
}

void CharacterPanel::OpenChatPanel() {
  // Both refusals come before the first change, so the panel behind the popup stays as it was.
  if (!SignedIn()) {
    return UIPopup::Instance->OpenPopup("Please Login To Access This Feature");
  }
  const Ref<CharacterChat> chat = CharacterChat::Instance;
  if (!chat || chat->CharacterName().empty()) return UIPopup::Instance->OpenPopup("Please Select A Character First");
  SetMusicAudible(false);
  eidolonsHolder->Hide();
  exitButton->Hide();
  ExitChatBtn->Show();
  chat->ShowConversation(AssetsManager::Instance->FindCharacterByChatName(chat->CharacterName()));
  EnterSubView();
  SlideTo(*emojiPanel, kChat.in);
}

void CharacterPanel::CloseChatPanelOpenCostumePanel() {
  SetMusicAudible(true);
  if (CharacterChat::Instance) {
    CharacterChat::Instance->ClearSelectedBot();
    CharacterChat::Instance->HideConversation(true);
  }
  exitButton->Show();
  ExitChatBtn->Hide();
  // The player returns to the first owned character in the sorted list, whoever was chosen before
  // the chat.
  SelectFirstObtainedCharacter();
  // The chat may have put that character on the doll by itself, in which case choosing it changed nothing.
  RefreshEidolons();
  LeaveSubView();
  SlideTo(*emojiPanel, kChat.out);
  eidolonsHolder->Show();
}

void CharacterPanel::CloseChatPanel() {
  SetMusicAudible(true);
  eidolonsHolder->Show();
  // LeaveSubView is not called, so the main controls stay away and both back buttons are hidden.
  // The selected bot is kept too, unlike in CloseChatPanelOpenCostumePanel.
  chatOpen = false;
  exitButton->Hide();
  ExitChatBtn->Hide();
  if (CharacterChat::Instance) CharacterChat::Instance->HideConversation(false);
  PremiumChatBtn->Hide();
  SlideTo(*emojiPanel, kChat.out);
}

}  // namespace veyra

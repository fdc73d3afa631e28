// The hub's screen of the collection: the grid of characters, the eidolon buttons, and the switches between the list,
// the costume panel and the chat.
#pragma once

#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "shell/catalogue/records.h"

namespace veyra {

class CharacterSlot;
class CostumesPanel;
class EidolonButton;

class CharacterPanel : public Component {
 public:
  static inline Ref<CharacterPanel> Instance;

  Ref<RecyclingList> characterScroller;
  Ref<RecyclingList> ChatBotScroller;  ///< Optional: the chat's own grid of the same rows.
  Ref<Group> charactersPanel;          ///< The sliding list.
  Ref<Group> costumeCanvasGroup;
  Ref<CostumesPanel> costumesPanel;
  Ref<Node> GiftPanelInCostume;
  /// Empty, for the chat's card. It slides in from the right, and then leaves a margin to three edges of the window.
  Ref<Node> emojiPanel;
  /// Empty, of full size and in front of all else, for the rest of the chat's screens.
  Ref<Node> chatLayer;
  Ref<Button> openButton, closeButton, exitButton, PremiumChatBtn, ExitChatBtn, openCostumeButton;
  Ref<Button> shopButton;  ///< Left for the shop to bind.
  Ref<Node> eidolonsHolder;
  std::vector<Ref<EidolonButton>> eidolonButtons;
  Ref<Label> currentCharacterName;
  bool chatOpen = false;  ///< The costume panel or the chat is open.
  /// Rarest first, then by id.
  std::vector<const Character*> allCharacters;

  // --- The grid
  void SpawnCharacters();
  void SpawnCharactersChat();
  void LoadAllCharacters();
  void ReloadScrollViewData();
  /// For a character gained while the panel is in view.
  void Refresh() { StartRoutine(CatchUpWithRecord()); }

  // --- Choosing
  void SetCurrentCharacter(const Character* character);
  void SelectFirstObtainedCharacter();
  void OnCharacterClicked(CharacterSlot& clickedSlot);

  // --- The list
  void OpenCharacterPanel();
  void CloseCharactersPanel();
  void ShowCharactersPanel();
  void HideCharacters();
  void ShowCharactersOpenButton();
  void HideCharactersOpenButton();
  /// Closes the costume panel, or else returns to the banners.
  void ExitPanel();

  // --- The costume panel
  void OpenCostumePanel();
  void CloseCostumePanel();
  void CloseCostumePanelForChatFeature();

  // --- The chat
  /// Needs a signed-in player and a chosen character, and says so otherwise.
  void OpenChatPanel();
  /// Leaves the chat.
  void CloseChatPanelOpenCostumePanel();
  /// Clears the chat away for the bot form.
  void CloseChatPanel();

  void OnCreate() override { Instance = this; }
  void OnShow() override;
  void OnFirstFrame() override;

 private:
  Routine CatchUpWithRecord();
  void Reload(RecyclingList& grid);
  void RefreshEidolons();
  void EnterSubView();
  void LeaveSubView();
  void SlideCostumePanel(bool open);
};

}  // namespace veyra

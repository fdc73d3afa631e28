// The chat screen, and the bots' screens that open from it. The bodies are in files by subject: chat_manager.cpp for
// the conversation and the emoji picker, bots/bot_feature.cpp for the tabs and the form, bots/bot_lists.cpp for the
// public bots and the stored conversations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text_field.h"
#include "social/bots/bot_service.h"
#include "social/chat/chat_records.h"
#include "social/chat/emoji_text.h"

namespace veyra {

class BotHistoryUI;
class BotInfoPanel;
class BubbleColumn;
class CharacterHandler;
class CharacterPanel;
class ChatObjectUI;
class ChatRequestManager;
class PublicBotSlot;
class ScrollView;
class UniversalBar;
struct Character;

class ChatManager : public Component {
 public:
  static constexpr int kWaitingDots = 7;
  static constexpr float kWaitingDotSeconds = 0.1f;
  static constexpr float kScrollSeconds = 0.3f;
  /// The places of the form's card, from the left edge.
  static constexpr float kFormX = 40;
  static constexpr float kFormAwayX = -400;

  Ref<ChatRequestManager> client;
  Ref<CharacterPanel> characterPanel;
  Ref<CharacterHandler> characterHandler;

  // --- The conversation
  Ref<Label> CharacterName;
  Ref<Image> spriteCharacter;
  Ref<Label> userChat;     ///< Echoes the last message.
  Ref<Label> botResopnse;  ///< Echoes the last answer, and shows a turn's dots and errors.
  Ref<Group> echoes;
  Ref<Label> BotGoal;
  Ref<Button> SendChatButton, DeleteChatButton;
  Ref<Node> besideChat;  ///< Holds the echoes, the goal and the heart bar.
  Ref<Node> GiftPanel;
  Ref<UniversalBar> HeartLevelBar;
  Ref<BubbleColumn> contentSizeFitter;
  Ref<ScrollView> scrollRect;
  Ref<Node> ChatHistoryContent;
  Template BotChatObjectPrefab, UserChatObjectPrefab;
  /// The topic of the chat that is open, if one is.
  std::optional<std::string> openTopic;

  /// Opens the conversation of the selected bot, or else of the partner.
  void ShowConversation(const Character* partner);
  void HideConversation();
  /// The echoes lie over the character, so one that a bubble repeats fades away after a while.
  void Echo(std::string text, bool fades = false);
  void ClearHistory();
  /// A gift that is stored by its bare name is rewritten as its picture.
  void SetUpChatHistory(Messages& chatObjects);
  void AddUserBubble(std::string text);
  ChatObjectUI& AddBotBubble();
  /// Brings the newest bubble into view.
  Routine RefreshCanvas(float delay, float Scrolltime);

  // --- The emoji picker
  Ref<Node> ContentPanel, CategoryPanelContent;
  Template EmojiButtonPrefab, CategoryButtonPrefab;
  std::vector<EmojiCategory> EmojiCategories;

  void SpawnEmojiCategory();
  void LoadAndSpawmEmojiv2(const std::string& categoryName);
  void CreateEmojiButton(int codePoint);
  /// From EmojiCategories, in place of the table.
  void LoadAndSpamEmojis(const std::string& categoryName);
  /// Adds to what the grid holds.
  void LoadEmojis(const EmojiCategory* category);

  // --- The tabs
  Ref<Button> OpenOnlineBotButton, ExitBtn;
  Ref<Node> HorizontalFeatureBtnGroup;
  Ref<Button> CreateBotButton, ChatWithPublicBotPanelBtn, OpenBotHistoryPanelBtn;
  Ref<Node> createBotFeaturePanel, PublicBotPanel, BotHistoryPanel;
  Ref<Button> CurrentBtnMainFeature;

  /// Shows that tab's panel, and forgets the chosen bot and character.
  void TurnOffOtherPanel(const Button& button);
  void SetSelectedButtonMainFeature(Button& button);
  void CloseOnlineBotPanel();
  /// In the player's own clothes, whoever the lists have left on the doll.
  void ShowFirstOwnedCharacter();

  // --- The form and the test chat
  Ref<Node> createBotPanel, SmallPanel;
  Ref<Button> PromptBtn, DescriptionBtn, CharacterNameBtn, CreateBotInputFieldBtn;
  Ref<Node> PromptPanel, DescriptionPanel, CharacterNamePanel;
  Ref<TextField> BotNameInputField, PromptInputField, DescriptionInputField;
  Ref<Button> DressUpBtn, ExitDressUpBtn, SendCreateBotButton;
  Ref<Button> UpdateBotButton, PublicBotTestingButton, ReturnBtn;
  Ref<Label> CreateBotNotification;
  std::string PromptStr, DescriptionStr, CharacterNameStr;
  std::string HeadNameStr, BodyNameStr, LegsNameStr;
  /// Counts the times the form was emptied or left, so that a late answer can tell that it is for an earlier one.
  int formVisit = 0;

  /// Empty. `IsPublic` also ends the test of a bot.
  void OpenCreateBotPanel(bool IsPublic);
  void OpenUpdatePanel();
  void CloseOnlineBotFeatureForTesting();
  void OpenCostumePanelChatFeature();
  void CloseCostumePanelChatFeature();
  void CloseOtherInputPanel(Button& button);
  void SetSelectedButtonCreateBot(Button& button);
  void SetPrompt(const std::string& prompt) { PromptStr = prompt; }
  void SetCharacterNameCreateBot(const std::string& name) { CharacterNameStr = name; }
  void SetCharacterDescCreateBot(const std::string& desc) { DescriptionStr = desc; }
  void ValidateInput(const std::string& input);
  void ValidateBotNameInput(const std::string& input);
  TextField* GetCurrentInputField() const;
  BotCostume ChosenCostume() const { return {HeadNameStr, BodyNameStr, LegsNameStr}; }
  void ChooseCostume(const BotCostume& costume);
  void ClearCostume() { ChooseCostume({}); }
  Task<> ShowCreateBotNotification(std::string text);
  Task<> LoadingEffect(int maxDots, float interval);

  // --- The public bots
  Ref<Node> BotSlotContentPanel;
  Ref<Dropdown> BotDropdown;
  Ref<Button> RefreshButton, ChatWithPublicBotBtn;
  Ref<Label> LoadingBotText;
  Tween loadingTween;
  Ref<BotInfoPanel> botInfoPanel;
  Ref<PublicBotSlot> CurrentBotSlotBtn;

  /// Drops the rows unless `IsInit`.
  void OpenPublicBotPanel(bool IsInit);
  void LoadCharacterToDropDown(const BotList& dict);
  void BotDropdownOnValueChanged(int index);
  void SetSelectedBotSlot(PublicBotSlot* publicBotSlot);
  void StartLoadingAnimation();
  void StopLoadingAnimation();
  /// The tween of StartLoadingAnimation leaves it nothing to do.
  void AnimateLoadingText() {}
  Task<> ShowLoadingText(std::string text);

  // --- The stored conversations
  Ref<Node> BotHistoryContent;
  Template BotHistoryObjectPrefab;
  Ref<Dropdown> tMP_Dropdown;
  Ref<Button> ChatWithBotHistoryBtn;
  Ref<BotHistoryUI> CurrentBotHistoryUI;

  /// Lists them all, and builds the filter.
  void OpenBotHistoryPanel();
  void OpenBotHistoryPanel(const std::string& characterName);
  void BotHistoryDropdownOnValueChanged(int index);
  void SetSelectedBotHistorySlot(BotHistoryUI* botHistoryUI);

  // --- From a list into the chat. `msg` tells the log where the player came from.
  /// Makes a bot, or with no name the plain character, the partner, and dresses the doll for it.
  void ChoosePartner(const Character& character, std::string botName, std::string description,
                     const BotCostume& costume);
  void ChatWithPublicBot(std::string msg);
  void ChatWithBot(std::string msg);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void BindForm();
  void BindTabs();
  void BindLists();
  void OpenListTab(Button& tab);
  void SetDressingUp(bool dressingUp);
  void AddHistoryRow(const ChatObject& conversation);
  void LeaveListsForChat(bool partnerChosen, std::string msg);
};

}  // namespace veyra

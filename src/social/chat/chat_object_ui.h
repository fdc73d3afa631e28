// One bubble of a conversation: the player's emoji, or an answer that is awaited, has come or is a picture.
#pragma once

#include <string>

#include "engine/picture.h"
#include "engine/widgets/label.h"

namespace veyra {

class ChatManager;

class ChatObjectUI : public Component {
 public:
  Ref<ChatManager> screen;
  Ref<Node> RealChatOB;  ///< The area of the text, which the background stretches around.
  Ref<Label> ChatTMP;
  Ref<Node> BG;
  float widestText = 0;
  // Only a bot's bubble has these.
  Ref<Node> FakeChatOB;  ///< Stands in for the answer while it is awaited.
  Ref<Label> ChatTMP2;
  Ref<Image> ResonatorImage;
  Ref<Image> ChatImage;
  bool isLoaded = false;

  /// The player's message.
  void SetUp(std::string msg);
  void StartLoadingEffect(Sprite splashart);
  void SetUpResonator(std::string msg, Sprite SplashArt);
  /// The picture is fetched when the bubble first comes into sight.
  Task<> SetUpResonatorFromUrl(std::string url, Sprite SplashArt);
  /// For a waiting bubble whose answer is an address: shows its picture, or the address itself when there is none.
  Task<> SetUpLinkedAnswer(std::string url, Sprite SplashArt);
  static Vec2 CalculateSizeFromStretch(const Node& rectTransform);

  void OnShow() override;

 private:
  void StopWaiting();
  void ImageUILoaded();
  void ShowPicture(Picture picture);
  void FitToText(std::string msg, float usualHeight);
  void SetHeight(float height);
  Task<> WaitForUILoaded();
  Task<> WaitForUILoadedResonator();
  Task<> ComeIntoView(float refreshDelay);

  RoutineHandle dots_;
};

// The templates of the bubbles, which start hidden: the column shows those in sight.
void BuildUserBubble(Node& bubble, ChatManager& screen);
void BuildBotBubble(Node& bubble, ChatManager& screen);

}  // namespace veyra

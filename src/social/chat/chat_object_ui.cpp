/*
 * Builds the chat's bubbles and fills them with text or a fetched picture. The two builders lay
 * out hidden templates and set the references that the other methods use without a test, so they
 * come first. A bot's bubble starts on its waiting box, which StopWaiting removes once a text or a
 * picture takes its place. Text is measured before the bubble is sized, and heights are set
 * through SetHeight, which also invalidates the screen's column. Setting up a text ends in a
 * delayed scroll, so that the new bubble comes into view.
 */
#include "social/chat/chat_object_ui.h"

#include "engine/log.h"
#include "platform/http.h"
#include "social/chat/bubble_column.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

constexpr float kUserHeight = 45;
constexpr float kBotHeight = 50;
/// A bubble whose background is taller than this takes the background's height.
constexpr float kGrowsAbove = 50;
constexpr float kSettleSeconds = 0.1f;
constexpr float kUserRefreshDelay = 0.1f;
constexpr float kBotRefreshDelay = 0.6f;

constexpr float kPictureTimeLimit = 10;
constexpr std::size_t kMaxPictureBytes = 4 << 20;
constexpr int kMaxPicturePixels = 2048 * 2048;

constexpr Vec2 kPadding{13, 8};
constexpr float kRadius = 17;
constexpr float kTailRadius = 5;
constexpr float kFaceSize = 40;
// Leaves a gap of 6 beside the face, so answers start at 40 + 6 = 46.
constexpr float kAnswerLeft = kFaceSize + 6;
constexpr Color kAnswerEdge = Color::Hex(0xE3D3B0);

// Looks for an @ in the host part only. With user:pw@host the scan stops at the @ and the answer
// is true, while host/a@b stops at the slash and gives false.
bool NamesCredentials(std::string_view address) {
  // Without a colon, find returns npos, and adding 1 wraps it to 0, so the search starts at the
  // beginning of the address.
  const auto host = address.find_first_not_of('/', address.find(':') + 1);
  const auto stop = address.find_first_of("@/?#", host);
  return stop != address.npos && address[stop] == '@';
}

/// The address came from a service or a file, so nothing of the player's goes with the request.
Task<std::optional<Picture>> FetchPicture(std::string url) {
  // This comes before the first line that logs the address, so that a password in it does not
  // reach the log.
  if (NamesCredentials(url)) {
    LogError("A picture's address holds credentials, and is not fetched");
    co_return std::nullopt;
  }
  // A query can carry a key or a token, so the log gets the shortened address while the request
  // uses the full one.
  const std::string logged = WithoutQueryAndFragment(url);
  LogInfo("Setting up resonator from url: {}", logged);
  HttpRequest request = HttpRequest::Get(url).TimeLimit(kPictureTimeLimit);
  request.maxBytes = kMaxPictureBytes;
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) {
    LogError("Error loading image from URL: {}", logged);
    LogError("Error details: {}", response.error);
    co_return std::nullopt;
  }
  LogInfo("Image successfully loaded from URL: {}", logged);
  // The pixel limit is needed beside the byte limit, as a small compressed file can unpack into a
  // huge picture.
  auto picture = Picture::Decode(response.body, kMaxPicturePixels);
  if (!picture) LogError("Failed to convert downloaded data to Texture2D.");
  co_return picture;
}

Box& AnswerBox(Node& parent, std::string name) {
  Box& box = kit::Panel(parent, std::move(name), kWhite).SetBorder(1.5f, kAnswerEdge);
  box.corners = {.all = kRadius, .topLeft = kTailRadius};
  return box;
}

ChatObjectUI& BuildBubble(Node& bubble, ChatManager& screen, float height) {
  auto& ui = bubble.Hide().Strip(kTop, height, {.left = 12, .right = 14}).Add<ChatObjectUI>();
  ui.screen = screen;
  ui.RealChatOB = bubble.AddChild("RealChatOB");
  return ui;
}

void AddText(ChatObjectUI& ui, Box& background, float fontSize) {
  // Negative margins push the background out past the text by 13 at each side and 8 above and
  // below: a text area of 100 by 20 gets a background of 126 by 36.
  ui.BG = background.Fill({.all = -kPadding.y, .left = -kPadding.x, .right = -kPadding.x}).node();
  ui.ChatTMP = kit::Body(*ui.RealChatOB, "ChatTMP").SetFontSize(fontSize).SetAlign(kLeft).Fill();
}

}  // namespace

void ChatObjectUI::SetUp(std::string msg) {
  FitToText(std::move(msg), kUserHeight);
  StartTask(WaitForUILoaded());
}

void ChatObjectUI::StartLoadingEffect(Sprite splashart) {
  ResonatorImage->SetSpriteAroundPivot(std::move(splashart));
  // A bubble that is already in sight starts its dots here. A hidden one starts them when OnShow
  // runs.
  if (active()) OnShow();
}

void ChatObjectUI::OnShow() {
  // The user's bubble has no waiting box, an answered one needs no dots, and a second routine must
  // not write to the same label.
  if (!FakeChatOB || isLoaded || dots_.running()) return;
  dots_ = StartRoutine(CycleDots(ChatTMP2, "", ChatManager::kWaitingDots, ChatManager::kWaitingDotSeconds));
}

void ChatObjectUI::StopWaiting() {
  // Without this flag, OnShow would start the dots again when an answered bubble comes back into
  // sight.
  isLoaded = true;
  dots_.Stop();
  FakeChatOB->Hide();
}

void ChatObjectUI::SetUpResonator(std::string msg, Sprite SplashArt) {
  // StopWaiting uses FakeChatOB without a test, so this is for a bot's bubble alone.
  StopWaiting();
  RealChatOB->Show();
  ResonatorImage->SetSpriteAroundPivot(std::move(SplashArt));
  FitToText(std::move(msg), kBotHeight);
  StartTask(WaitForUILoadedResonator());
}

// Both arguments are taken by value, as the task outlives the call that starts it.
Task<> ChatObjectUI::SetUpResonatorFromUrl(std::string url, Sprite SplashArt) {
  // The frame sets the bubble's full height before anything is fetched, so the picture's arrival
  // later does not move the bubbles around it.
  ImageUILoaded();
  StartLoadingEffect(SplashArt);
  co_await Until([&] { return active(); });
  auto picture = co_await FetchPicture(url);
  if (picture) ShowPicture(std::move(*picture));
}

Task<> ChatObjectUI::SetUpLinkedAnswer(std::string url, Sprite SplashArt) {
  // The fetch comes before any change to the layout, so the dots go on meanwhile, and without a
  // picture the bubble can still become a text.
  auto picture = co_await FetchPicture(url);
  if (!picture) {
    screen->Echo(url, true);
    co_return SetUpResonator(url, SplashArt);
  }
  ImageUILoaded();
  ShowPicture(std::move(*picture));
  co_await WaitForUILoadedResonator();
}

// Needs ImageUILoaded to have run, which makes ChatImage and its hidden frame. The size is logged
// first because the picture is then moved into the sprite.
void ChatObjectUI::ShowPicture(Picture picture) {
  LogInfo("Texture loaded with dimensions: {}x{}", picture.width, picture.height);
  ChatImage->sprite = Sprite(std::move(picture));
  LogInfo("Sprite created from texture.");
  ChatImage->node().parent()->Show();
  StopWaiting();
}

void ChatObjectUI::ImageUILoaded() {
  constexpr float kFrameSide = 132;
  constexpr float kFrameWidth = 7;
  RealChatOB->Hide();
  Node& frame = AnswerBox(node(), "Frame").SetSize({kFrameSide, kFrameSide}).Dock(kTopLeft, {kAnswerLeft, 0}).Hide();
  ChatImage = kit::Art(frame, "ChatImage").Fill({.all = kFrameWidth});
  SetHeight(kFrameSide);
}

// Gives the node's own size, which depends on its parent for a stretched node. Without a parent it
// is zero, and FitToText then keeps the usual height.
Vec2 ChatObjectUI::CalculateSizeFromStretch(const Node& rectTransform) {
  if (rectTransform.parent()) return rectTransform.rect().size();
  LogError("RectTransform has no parent.");
  return {};
}

void ChatObjectUI::FitToText(std::string msg, float usualHeight) {
  const Vec2 text = ChatTMP->SetText(std::move(msg)).PreferredSize(widestText);
  // A little slack, so that the text wraps in its own area as it did when it was measured.
  RealChatOB->SetSize({std::ceil(text.x) + 1, text.y});
  // Read only after RealChatOB has its new size, because the background stretches around it. A
  // text 60 high gives 60 + 2 * 8 = 76, which is above 50 and becomes the height. One 20 high
  // gives 36, and the usual height stays.
  const float background = CalculateSizeFromStretch(*BG).y;
  SetHeight(background > kGrowsAbove ? background : usualHeight);
}

void ChatObjectUI::SetHeight(float height) {
  node().SetHeight(height);
  screen->contentSizeFitter->Invalidate();
}

Task<> ChatObjectUI::WaitForUILoaded() { return ComeIntoView(kUserRefreshDelay); }

Task<> ChatObjectUI::WaitForUILoadedResonator() { return ComeIntoView(kBotRefreshDelay); }

// The scroll starts after both waits: 0.1 + 0.1 = 0.2 seconds for the user's message, and 0.1 +
// 0.6 = 0.7 for an answer.
Task<> ChatObjectUI::ComeIntoView(float refreshDelay) {
  co_await Seconds(kSettleSeconds);
  co_await screen->RefreshCanvas(refreshDelay, ChatManager::kScrollSeconds);
}

void BuildUserBubble(Node& bubble, ChatManager& screen) {
  ChatObjectUI& ui = BuildBubble(bubble, screen, kUserHeight);
  ui.widestText = 300;
  ui.RealChatOB->Dock(kRight, {-kPadding.x, 0});
  Box& background = kit::Panel(*ui.RealChatOB, "BG", theme::kTeal).SetGradient(Color::Hex(0x63E3D4), theme::kTeal);
  background.corners = {.all = kRadius, .bottomRight = kTailRadius};
  AddText(ui, background, 21);
}

void BuildBotBubble(Node& bubble, ChatManager& screen) {
  ChatObjectUI& ui = BuildBubble(bubble, screen, kBotHeight);
  ui.widestText = 268;
  // The text starts at 46 + 13 = 59, and its background reaches back 13 to 46, where the waiting
  // box also begins. The answer thus takes the box's place without a shift. It stays hidden until
  // SetUpResonator shows it.
  ui.RealChatOB->Dock(kLeft, {kAnswerLeft + kPadding.x, 0}).Hide();
  AddText(ui, AnswerBox(*ui.RealChatOB, "BG"), 14);
  ui.ChatTMP->Plain();
  ui.ResonatorImage = BuildFace(bubble, "ResonatorImage", kFaceSize);
  ui.ResonatorImage->node().parent()->Dock(kTopLeft, {0, -4});
  ui.FakeChatOB = AnswerBox(bubble, "FakeChatOB").SetSize({72, 34}).Dock(kTopLeft, {kAnswerLeft, -8}).node();
  ui.ChatTMP2 = kit::Title(*ui.FakeChatOB, "ChatTMP2").SetColor(theme::kInkSoft).SetAlign(kLeft).At(kLeft, {14, 7});
}

}  // namespace veyra

/*
 * Lets a player redeem a friend's referral code and see and copy their own. Signing in loads the
 * player's code, and signing out stops that request and clears what it showed. Redeeming runs as a
 * task of its own, which reports to the player in the panel and to other code through two events.
 * BuildReferral makes the hidden dialog and fills in the widget references that the methods use,
 * so it has to run before them.
 */
#include "services/referral/referral_manager.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/showcase.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

constexpr const char* kNotSignedIn = "User is not signed in";
constexpr int kLongestCode = 64;

/// Logs it when nobody is.
bool CheckSignedIn() {
  const auto& backend = SupabaseManager::Instance;
  // A session without an access token counts as signed out.
  const bool signedIn = backend && backend->IsSingedIn() && backend->GetAccessToken();
  if (!signedIn) Log(LogLevel::Info, kNotSignedIn);
  return signedIn;
}

HttpRequest ReferralRequest(const char* method, const char* path) {
  return PlayerRequest(method, Setting("RestServiceBaseUrl") + path);
}

}  // namespace

void ReferralManager::OnFirstFrame() {
  SessionListener::Instance->OnSignedIn.Subscribe(*this, &ReferralManager::ReloadReferralCode);
  SessionListener::Instance->OnSignedOut.Subscribe(*this, &ReferralManager::ResetRefCode);
}

void ReferralManager::OpenPanel() {
  // Clears the message left from an earlier visit before the hint for signed-out players may take
  // its place.
  messageOutput->SetText("");
  if (!CheckSignedIn()) ShowMessage("Sign in to get a code of your own, and to redeem one.", theme::kInkSoft);
  referralPanel->Show();
}

void ReferralManager::OnButtonRedeemCodeClick() { RedeemCode(referralCodeInputField->text()); }

void ReferralManager::RedeemCode(const std::string& referralCode) { StartTask(Redeem(referralCode)); }

// Takes the code by value: the coroutine goes on after its caller has returned, when a reference
// could be dangling.
Task<> ReferralManager::Redeem(std::string referralCode) {
  if (!CheckSignedIn()) {
    ShowMessage(kNotSignedIn, theme::kAlert);
    OnReferralCodeRedeemedFailed.Invoke(kNotSignedIn);
    co_return;
  }
  HttpRequest request = ReferralRequest("POST", "/v1/referral/add-presentee");
  request.JsonBody(Json::Object({{"referral_code", referralCode}, {"app_id", AppId()}}));
  // Locked while the request runs, so that a second click cannot send the code again. The
  // signed-out case has already returned, so it never leaves the button locked.
  redeemButton->SetInteractable(false);
  BusyOverlay busy;
  const HttpResponse response = co_await Http().Send(request);
  busy.Release();
  redeemButton->SetInteractable(true);

  if (response.ok()) {
    ShowMessage("Code redeemed successfully", theme::kSuccess);
    // A refusal with a message shows the server's own words; for other failures the player reads a
    // general sentence, while listeners get the response's error.
    OnReferralCodeRedeemed.Invoke();
  } else if (const Json refusal = response.json()["message"]; refusal.IsString()) {
    ShowMessage(refusal.String(), theme::kAlert);
    Log(LogLevel::Info, refusal.String());
    OnReferralCodeRedeemedFailed.Invoke(refusal.String());
  } else {
    ShowMessage("Something went wrong...", theme::kAlert);
    OnReferralCodeRedeemedFailed.Invoke(response.error);
  }
}

void ReferralManager::ReloadReferralCode() {
  if (!CheckSignedIn()) return;
  ResetRefCode();
  // Kept so that ResetRefCode can stop it; the reset above has already ended an earlier request.
  codeRequest_ = StartTask(LoadCode());
}

Task<> ReferralManager::LoadCode() {
  userReferralCodeUI->SetText("Loading...");
  const HttpRequest request = ReferralRequest("GET", "/v1/referral/get-referral-code");
  const HttpResponse response = co_await Http().Send(request);
  // Emptied before the answer is looked at, so a failure, or a list without this app, ends with an
  // empty label and the copy button still off.
  userReferralCodeUI->SetText("");
  const Json codes = response.ok() ? response.json() : Json();
  for (const Json& entry : codes.Items()) {
    // The list can hold codes of several apps. With entries for apps A and B, and B running, the
    // first is skipped and the second shown; the loop then ends, so the first match counts.
    if (entry["app_id"].String() != AppId()) continue;
    ownCode_ = entry["referral_code"].String();
    userReferralCodeUI->SetText("ref code: " + ownCode_);
    copyButton->SetInteractable(true);
    break;
  }
}

void ReferralManager::ResetRefCode() {
  codeRequest_.Stop();  // A late answer must not show one account's code to the next.
  ownCode_.clear();
  userReferralCodeUI->SetText("");
  copyButton->SetInteractable(false);
}

void ReferralManager::CopyCode() {
  // The button that leads here is enabled only once LoadCode has stored a code, and disabled again
  // when the code is cleared.
  GameInput().SetClipboard(ownCode_);
  ShowMessage("Your code is on the clipboard.", theme::kSuccess);
}

void ReferralManager::ShowMessage(const std::string& text, Color color) {
  messageOutput->SetText(text).SetColor(color);
}

ReferralManager& BuildReferral(Node& root) {
  auto& manager = kit::Layer(root, "Referral", theme::layer::kDialog).Add<ReferralManager>();
  auto dialog = kit::HiddenDialog(manager.node(), "ReferralPanel", "Invite friends", {580, 372});
  manager.referralPanel = dialog.root;

  BuildShowcase(dialog.body.AddChild("Showcase").Strip(kLeft, 200), "items/moonpearl_gift");
  // The showcase is 200 wide, so 216 leaves a gap of 16 beside it.
  Node& side = kit::Layer(dialog.body, "Codes").Fill({.left = 216});

  kit::Heading(side, "Invite", "Give your code to a friend").SetAlign(kLeft).Strip(kTop, 28, {.top = 4});
  Node& ownCode = kit::Well(side, "OwnCode").Strip(kTop, 56, {.top = 38});
  manager.userReferralCodeUI = kit::Heading(ownCode, "userReferralCodeUI").Plain().Fill({.left = 12, .right = 56});
  // Has the same insets as the code's label and so stands in its place; the 56 on the right keeps
  // both clear of the copy button.
  Node& noCode = kit::Layer(ownCode, "NoCode").Fill({.left = 12, .right = 56});
  kit::Body(noCode, "Words", "No code just now").SetColor(theme::kInkSoft);
  // Goes by the label's text, so "Loading..." hides these words as a code does, and clearing the
  // label brings them back.
  ShowWhile(noCode, [&manager] { return manager.userReferralCodeUI->text().empty(); });
  manager.copyButton = kit::IconButton(ownCode, "CopyCode", "copy", kit::Tone::Teal).Dock(kRight, {-8, 0});
  manager.copyButton->Bind(manager, &ReferralManager::CopyCode).SetInteractable(false);

  kit::Heading(side, "Ask", "Got one from a friend?").SetAlign(kLeft).Strip(kTop, 28, {.top = 118});
  kit::Body(side, "Terms", "Redeem it for a welcome gift.")
      .SetColor(theme::kInkSoft)
      .SetAlign(kLeft)
      .Strip(kTop, 22, {.top = 146});
  // The tops are fixed offsets: the terms end at 146 + 22 = 168, and this row starts 10 below. A
  // change to one height means moving whatever stands under it.
  auto& entry = kit::Row(side, "Entry", {.spacing = 10}).Strip(kTop, theme::kControlHeight, {.top = 178});
  manager.referralCodeInputField = kit::Field(entry, "referralCodeInputField", "Your friend's code").SetFlex(1);
  // Limits only what is typed into the field; RedeemCode takes a code of any length.
  manager.referralCodeInputField->characterLimit = kLongestCode;
  manager.redeemButton = kit::PrimaryButton(entry, "redeemButton", "Redeem", {110, theme::kControlHeight})
                             .Bind(manager, &ReferralManager::OnButtonRedeemCodeClick);
  manager.messageOutput = kit::Body(side, "messageOutput").Plain().Strip(kBottom, 64);
  return manager;
}

}  // namespace veyra

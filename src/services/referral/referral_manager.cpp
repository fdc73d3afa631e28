#include "services/referral/referral_manager.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/loading_overlay.h"

namespace veyra {
namespace {

constexpr const char* kNotSignedIn = "User is not signed in";

/// Logs it when nobody is.
bool CheckSignedIn() {
  const auto& backend = SupabaseManager::Instance;
  const bool signedIn = backend && backend->IsSingedIn() && backend->GetAccessToken();
  if (!signedIn) Log(LogLevel::Info, kNotSignedIn);
  return signedIn;
}

HttpRequest ReferralRequest(const char* method, const char* operation) {
  return HttpRequest(method, Setting("RestServiceBaseUrl") + "/v1/referral/" + operation)
      .Header("Content-Type", "application/json")
      .Header("Authorization", BearerHeader());
}

}  // namespace

void ReferralManager::OnFirstFrame() {
  SessionListener::Instance->OnSignedIn.Subscribe(*this, &ReferralManager::ReloadReferralCode);
  SessionListener::Instance->OnSignedOut.Subscribe(*this, &ReferralManager::ResetRefCode);
}

void ReferralManager::OpenPanel() {
  messageOutput->SetText("");
  if (!CheckSignedIn()) ShowMessage("Sign in to get a code of your own, and to redeem one.", theme::kInkSoft);
  referralPanel->Show();
}

void ReferralManager::OnButtonRedeemCodeClick() { RedeemCode(referralCodeInputField->text()); }

void ReferralManager::RedeemCode(const std::string& referralCode) { StartTask(Redeem(referralCode)); }

Task<> ReferralManager::Redeem(std::string referralCode) {
  if (!CheckSignedIn()) {
    ShowMessage(kNotSignedIn, theme::kAlert);
    OnReferralCodeRedeemedFailed.Invoke(kNotSignedIn);
    co_return;
  }
  HttpRequest request = ReferralRequest("POST", "add-presentee");
  request.JsonBody(Json::Object({{"referral_code", referralCode}, {"app_id", AppId()}}));
  redeemButton->SetInteractable(false);
  BusyOverlay busy;
  const HttpResponse response = co_await Http().Send(request);
  busy.Release();
  redeemButton->SetInteractable(true);

  if (response.ok()) {
    ShowMessage("Code redeemed successfully", theme::kSuccess);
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
  codeRequest_ = StartTask(LoadCode());
}

Task<> ReferralManager::LoadCode() {
  userReferralCodeUI->SetText("Loading...");
  const HttpRequest request = ReferralRequest("GET", "get-referral-code");
  const HttpResponse response = co_await Http().Send(request);
  userReferralCodeUI->SetText("");
  const Json codes = response.ok() ? response.json() : Json();
  for (const Json& entry : codes.Items()) {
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
  GameInput().SetClipboard(ownCode_);
  ShowMessage("Your code is on the clipboard.", theme::kSuccess);
}

void ReferralManager::ShowMessage(const std::string& text, Color color) {
  messageOutput->SetText(text).SetColor(color);
}

ReferralManager& BuildReferral(Node& root) {
  auto& manager = kit::Layer(root, "Referral", theme::layer::kDialog).Add<ReferralManager>();
  auto dialog = kit::Dialog(manager.node(), "ReferralPanel", "Referral codes", {440, 300});
  manager.referralPanel = dialog.root.Hide();
  dialog.close.Bind(manager, [&manager] { manager.referralPanel->Hide(); });

  kit::Body(dialog.body, "Invite", "Give your code to a friend:").SetAlign(kLeft).Strip(kTop, 24);
  Node& ownCode = kit::Well(dialog.body, "OwnCode").Strip(kTop, 54, {.top = 28});
  kit::Art(ownCode, "Gift", "items/moonpearl_gift", {40, 40}).Dock(kLeft, {8, 0});
  manager.userReferralCodeUI = kit::Heading(ownCode, "userReferralCodeUI").Plain().Fill({.left = 56, .right = 56});
  manager.copyButton = kit::IconButton(ownCode, "CopyCode", "copy", kit::Tone::Teal).Dock(kRight, {-8, 0});
  manager.copyButton->Bind(manager, &ReferralManager::CopyCode).SetInteractable(false);

  kit::Body(dialog.body, "Ask", "Got one from a friend? Redeem it for a gift:")
      .SetAlign(kLeft)
      .Strip(kTop, 24, {.top = 100});
  auto& entry = kit::Row(dialog.body, "Entry", {.spacing = 10}).Strip(kTop, theme::kControlHeight, {.top = 128});
  manager.referralCodeInputField = kit::Field(entry, "referralCodeInputField", "Your friend's code").SetFlex(1);
  manager.redeemButton = kit::PrimaryButton(entry, "redeemButton", "Redeem", {120, theme::kControlHeight})
                             .Bind(manager, &ReferralManager::OnButtonRedeemCodeClick);
  manager.messageOutput = kit::Body(dialog.body, "messageOutput").Plain().Strip(kBottom, 44);
  return manager;
}

}  // namespace veyra

/*
 * Builds the sign-in form and keeps it in step with the session manager. Building wires the fields
 * and buttons to providers, where a press or a submitted password only raises a request. Each late
 * frame then turns the manager's attempt and message into the line of text, and enables or
 * disables the buttons. Hiding the form clears the attempt and the password.
 */
#include "services/sign_in/sign_in_form.h"

#include "services/sign_in/sign_in_messages.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr int kMaxEmailLength = 254;
constexpr int kMaxPasswordLength = 256;

// Asked by the password field's submit as well as for the buttons, since submitting a field does
// not go through a button that could be disabled. An attempt that is InBrowser does not count as
// running, so a player who gave up on the page can try again.
bool CanAttempt() {
  const SupabaseManager& manager = *SupabaseManager::Instance;
  return manager.Supabase() && manager.attempt != SignInAttempt::Running;
}

}  // namespace

void SignInForm::OnCreate() {
  // Found by walking the children, so the provider buttons are disabled along with the others. A
  // button added after this has run is not.
  for (Button* button : node().GetAllInChildren<Button>()) buttons_.emplace_back(button);
}

void SignInForm::OnLateFrame() {
  const SupabaseManager& manager = *SupabaseManager::Instance;
  SignInNotice notice = DescribeAttempt(manager.attempt, manager.message);
  // Start-up is checked before the client: until it has ended, a missing client means only that
  // the game is still connecting. Either text replaces that of the attempt.
  if (!manager.startUpEnded()) {
    notice = {"Connecting…"};
  } else if (!manager.Supabase()) {
    notice = {"Accounts are not available right now. You can still play as a guest.", true};
  }
  messageText->SetText(notice.text).SetColor(notice.failure ? theme::kAlert : theme::kInkSoft);
  const bool canAttempt = CanAttempt();
  for (const Ref<Button>& button : buttons_) {
    if (button) button->SetInteractable(canAttempt);
  }
}

void SignInForm::OnHide() {
  // Neither the password nor an old complaint waits for the next visitor.
  if (SupabaseManager* manager = SupabaseManager::Instance.get()) manager->attempt = SignInAttempt::None;
  if (provider && provider->PasswordInput) provider->PasswordInput->SetText("");
}

SignInForm& BuildSignInForm(Node& parent) {
  Node& column = kit::Column(parent, "SignInForm", {.spacing = 4, .align = kTop, .stretch = true})
                     .Strip(kTop, SignInForm::kHeight);
  auto& form = column.Add<SignInForm>();
  auto& provider = column.Add<EmailPasswordProvider>();
  form.provider = provider;

  provider.EmailInput = kit::Field(column, "EmailInput", "E-mail");
  provider.EmailInput->characterLimit = kMaxEmailLength;
  provider.PasswordInput =
      kit::Field(column, "PasswordInput", "Password", {240, theme::kControlHeight}, TextField::Kind::Password);
  provider.PasswordInput->characterLimit = kMaxPasswordLength;
  // The capture refers to the component on the column and not to the local name, so it outlives
  // this function.
  provider.EmailInput->onSubmit.Subscribe(provider,
                                          [&provider](const std::string&) { provider.PasswordInput->Focus(); });
  provider.PasswordInput->onSubmit.Subscribe(provider, [&provider](const std::string&) {
    if (CanAttempt()) provider.SignIn();
  });
  form.messageText = kit::Caption(column, "messageText").Plain().SetSize({0, 32});

  Node& actions = kit::Row(column, "Actions", {.stretch = true}).SetSize({0, 42});
  kit::SecondaryButton(actions, "SignUp", "Sign up").SetFlex(1).Bind(provider, &Provider::SignUp);
  kit::PrimaryButton(actions, "SignIn", "Sign in").SetFlex(1).Bind(provider, &Provider::SignIn);

  kit::Caption(column, "OtherWays", "or continue with").SetSize({0, 22});
  Node& others = kit::Row(column, "Providers", {.spacing = 6, .stretch = true}).SetSize({0, 38});
  const auto way = [&others](const char* name, const char* text) -> Button& {
    Button& button = kit::TextButton(others, name, text, kit::Tone::Cream, {90, 38}).SetFlex(1);
    button.label->SetFontSize(13);
    return button;
  };
  form.GoogleButton = way("GoogleButton", "Google");
  form.FacebookButton = way("FacebookButton", "Facebook");
  // Offered on iOS only.
  form.AppleButton = way("AppleButton", "Apple").Hide();
  // Bound here to a provider of its own, whose request flags are separate from those of the e-mail
  // provider.
  way("GitHubButton", "GitHub").Bind(column.Add<GitHubProvider>(), &Provider::SignIn);
  return form;
}

}  // namespace veyra

/*
 * Builds the node trees of the account's panels and wires their buttons to the components that run
 * them. BuildAccountScreens is the entry and sets the order: a separate provider for signing out,
 * then the user and login components, then their contents, which need references to one another.
 * The builders fill the public Ref fields of UserPanel and LoginPanel, and those classes later
 * show, hide and fill the nodes through them. The two sign-in forms, one at start-up and one in
 * the hub, come together in BuildWebview.
 */
#include "services/account/account_screens.h"

#include "engine/tween.h"
#include "services/account/cloud_save_panel.h"
#include "services/account/login_panel.h"
#include "services/account/user_panel.h"
#include "services/adverts/advert_screens.h"
#include "services/referral/referral_manager.h"
#include "services/sign_in/webview_manager.h"
#include "services/start_up/start_up_screen.h"
#include "services/start_up/terms_of_service_panel.h"
#include "shell/hub/hub.h"

namespace veyra {
namespace {

using kit::Tone;

// The card is a child of the login dialog's root, not of its login card, so LoginPanel can show
// the question over the shared dim while the login card stays hidden.
void BuildLogoutQuestion(Node& parent, LoginPanel& panel, Provider& provider) {
  Node& card = kit::Card(parent, "logoutPanel", {360, 200}).Hide();
  panel.logoutPanel = card;
  kit::PopIn(card);
  kit::Header(card, "Sign out?");
  // The bottom inset of 68 clears the answers: their row is 42 high and stands 18 above the edge,
  // 60 in all, which leaves a gap of 8.
  kit::Body(card, "Question", "Your progress stays on this device, and you can sign in again at any time.")
      .Fill({.all = 24, .top = theme::kHeaderHeight + 8, .bottom = 68});
  Node& answers = kit::Row(card, "Answers", {.spacing = 12}).Strip(kBottom, 42, {.bottom = 18});
  kit::TextButton(answers, "CloseLogoutPanel", "Stay", Tone::Cream, {130, 42})
      .Bind(panel, &LoginPanel::CloseLogoutPanel);
  kit::TextButton(answers, "SignOut", "Sign out", Tone::Coral, {130, 42}).Bind(panel, [&panel, &provider] {
    provider.SignOut();
    panel.CloseLogoutPanel();
  });
}

// Returns the form so that BuildAccountScreens can hand its provider buttons to BuildWebview. The
// dialog's root becomes the dim and its card the login panel, two nodes that LoginPanel shows and
// hides separately.
SignInForm& BuildLoginPanel(LoginPanel& panel, Provider& signOutProvider) {
  auto dialog = kit::Dialog(panel.node(), "LoginDialog", "Sign in", {332, SignInForm::kHeight + 76});
  panel.backgroundDim = dialog.root.Hide();
  panel.loginPanel = dialog.card;
  // LoginPanel::OnCreate requires a Group on this card, and OpenToS and CloseToS switch it. One is
  // added here when the dialog came without it.
  if (!dialog.card.group) dialog.card.Add<Group>();
  dialog.close.Bind(panel, &LoginPanel::ClosePanel);
  SignInForm& form = BuildSignInForm(dialog.body);
  // LoginPanel::OnFirstFrame hides this node.
  panel.appleLoginButton = form.AppleButton->node();

  // The terms hang on the root beside the login card, outside its Group, so their buttons are not
  // covered by the closing of that Group in OpenToS.
  const TermsCard terms = BuildTermsCard(dialog.root, "termsOfServicePanel");
  panel.termsOfServicePanel = terms.card.Hide();
  terms.learnMore.Bind(panel, &LoginPanel::RedirectLearnMoreToS);
  kit::TextButton(terms.buttons, "CancelTos", "Not now").Bind(panel, &LoginPanel::CancelTos);
  kit::PrimaryButton(terms.buttons, "AccepToS", "Accept").Bind(panel, &LoginPanel::AccepToS);
  BuildLogoutQuestion(dialog.root, panel, signOutProvider);
  return form;
}

// Leaves the delete, next and previous buttons unbound, because UserPanel::OnFirstFrame binds them
// and then fills the heading, text and page number through ShowPage.
void BuildAccountPages(UserPanel& panel) {
  auto dialog = kit::HiddenDialog(panel.node(), "OrvelPanel", "Your data", {464, 290});
  panel.OrvelPanel = dialog.root;
  // The order matters: ShowPage offers account deletion on the last entry, so the page about
  // deleting has to stay at the end. The list must also be filled before the picture below reads
  // its first entry.
  panel.Content = {
      {"Where your game is kept", "mascot/happy",
       "Your game is saved on this device, with or without an account. With an account you can also keep a copy in the "
       "cloud, and carry on from it on another device."},
      {"What your account holds", "mascot/hands_up",
       "Your e-mail address, your credits and what you bought with them, your friends, and the bots and games that you "
       "have published."},
      {"Saying goodbye", "mascot/sleepy",
       "Deleting your account signs you out on this device. The game itself sends no request: to have your data "
       "removed, ask whoever runs your game's services."},
  };
  Node& page = kit::Well(dialog.body, "Page").Fill({.bottom = 52});
  panel.ContentPicture = kit::Art(page, "ContentPicture", panel.Content[0].picture, {124, 124}).At(kLeft, {74, 0});
  // The picture is 124 wide and centred 74 from the left, so it ends at 136; starting the words at
  // 148 leaves a gap of 12.
  Node& words = page.AddChild("Words").Fill({.all = 14, .left = 148});
  panel.ContentHeading = kit::Heading(words, "ContentHeading").SetColor(theme::kHeader).SetAlign(kLeft).Strip(kTop, 28);
  panel.ContentText = kit::Body(words, "ContentText").SetAlign(kTopLeft).Fill({.top = 34});
  panel.PreviousButton = kit::IconButton(dialog.body, "PreviousButton", "chevron_left").Dock(kBottomLeft);
  panel.PageText = kit::Body(dialog.body, "PageText").At(kBottomLeft, {70, 20});
  panel.NextButton = kit::IconButton(dialog.body, "NextButton", "chevron_right").Dock(kBottomLeft, {100, 0});
  panel.DeleteAccountButton =
      kit::IconTextButton(dialog.body, "DeleteAccountButton", "trash", "Delete account", Tone::Coral)
          .Dock(kBottomRight);
}

/// The island under its moon, over the name that the player goes by.
Label& BuildBadge(Node& body) {
  // The menu beside the badge is 200 wide, so a right inset of 214 leaves 14 between them.
  Node& badge = kit::Panel(body, "Badge", kWhite, 14).SetGradient(theme::kDusk, theme::kHorizon).Fill({.right = 214});
  kit::Art(badge, "Moon", "start_up/moon", {150, 150}).At(kTop, {-14, -96});
  constexpr Vec2 kSparkles[] = {{-104, -26}, {92, -34}, {108, -112}, {-106, -150}};
  for (const Vec2 place : kSparkles) kit::Art(badge, "Sparkle", "ui/sparkle", {14, 14}).At(kTop, place);
  Image& island = kit::Art(badge, "Island", "start_up/island", {200, 200}).At(kTop, {0, -122});
  // The island is placed at -122 and the tween's target is -116, so it bobs over a distance of 6.
  tween::BackAndForth(tween::MoveY(island, -116, 1.8f));

  Node& plate = kit::Panel(badge, "Plate", theme::kCard, 10).Strip(kBottom, 50, {.all = 10});
  kit::Caption(plate, "PlayingAs", "Playing as").At(kTop, {0, -14});
  // Left empty here; UserPanel::OnFrame writes the address into it.
  return kit::Body(plate, "userEmail").Plain().SingleLine().Strip(kBottom, 24, {.all = 8, .bottom = 5});
}

// The sign-in and sign-out entries are both built, and UserPanel::OnFrame shows one or the other
// by the session.
void BuildUserPanel(UserPanel& panel, LoginPanel& login, CloudSavePanel& cloud) {
  auto dialog = kit::Dialog(panel.node(), "UserPanel", "Account", {500, 372});
  panel.backgroundDim = dialog.root.Hide();
  panel.userPanel = dialog.card;
  dialog.close.Bind(panel, &UserPanel::CloseUserPanel);

  panel.userEmail = BuildBadge(dialog.body);

  Node& menu = kit::Column(dialog.body, "Menu", {.align = kTop}).Strip(kRight, 200);
  const auto entry = [&menu](const char* name, const char* glyph, const char* text,
                             Tone tone = Tone::Cream) -> Button& {
    return kit::IconTextButton(menu, name, glyph, text, tone, {200, 42});
  };
  // The account dialog closes before the login dialog opens, so the two are not up together.
  panel.loginButton = entry("loginButton", "key", "Sign in", Tone::Gold).Bind(panel, [&panel, &login] {
    panel.CloseUserPanel();
    login.OpenPanel();
  });
  // Bound to the cloud panel itself, so the account dialog stays open behind it.
  panel.cloudSaveButton =
      entry("cloudSaveButton", "cloud", "Cloud save", Tone::Gold).Bind(cloud, &CloudSavePanel::OpenSavePanel);
  entry("OpenReferralPanel", "gift", "Invite friends", Tone::Teal).Bind(panel, [] {
    ReferralManager::Instance->OpenPanel();
  });
  // OrvelPanel is set further down, by BuildAccountPages. The handler reads it at the click, not
  // now, so the order is no trouble.
  entry("OpenOrvelPanel", "info", "Your data").Bind(panel, [&panel] { panel.OrvelPanel->Show(); });
  BuildPrivacyButton(menu, {200, 42});
  Button& moreGames = entry("Redirect", "gamepad", "More games");
  // The redirect component sits on the button's own node, which gives the binding a target that
  // belongs to that button.
  moreGames.Bind(moreGames.node().Add<VeyoRedirectButton>(), &VeyoRedirectButton::Redirect);
  panel.logoutButton = entry("logoutButton", "logout", "Sign out").Bind(panel, [&panel, &login] {
    panel.CloseUserPanel();
    login.OpenLogoutPanel();
  });
  BuildAccountPages(panel);
}

// Both forms must be complete, since their button references are copied here. The e-mail and
// password fields come from the start-up gate alone.
void BuildWebview(Node& root, const SignInForm& gate, const SignInForm& inGame) {
  auto& webview = root.AddChild("WebviewManager").Add<WebviewManager>();
  webview.GoogleButton = gate.GoogleButton;
  webview.FacebookButton = gate.FacebookButton;
  webview.AppleButton = gate.AppleButton;
  webview.GoogleButtonInGame = inGame.GoogleButton;
  webview.FacebookButtonInGame = inGame.FacebookButton;
  webview.AppleButtonInGame = inGame.AppleButton;
  webview.EmailInput = gate.provider->EmailInput;
  webview.PasswordInput = gate.provider->PasswordInput;
}

}  // namespace

void BuildAccountScreens(Hub& hub) {
  // A provider works only while it is shown, so the one that signs out stands apart from the forms.
  auto& signOutProvider = hub.root.AddChild("SignOutProvider").Add<EmailPasswordProvider>();
  // The components are made before their contents because the builders bind handlers to them: the
  // user menu needs the login panel, and the login panel's sign-out question needs the provider.
  auto& user = kit::Layer(hub.BannerCanvas, "Account", theme::layer::kDialog).Add<UserPanel>();
  user.emailPasswordProvider = signOutProvider;
  auto& login = kit::Layer(hub.BannerCanvas, "LoginPanel", theme::layer::kDialog).Add<LoginPanel>();
  SignInForm& form = BuildLoginPanel(login, signOutProvider);
  BuildUserPanel(user, login, BuildCloudSavePanel(hub.BannerCanvas));
  BuildWebview(hub.root, BuildStartUpScreen(hub), form);

  // This is the top row's button, which LoginPanel::OnFrame hides while the player is signed in.
  // The menu entry kept in UserPanel::loginButton is a different one.
  login.loginButton = kit::SecondaryButton(hub.topRow, "loginButton", "Sign in").Bind(login, &LoginPanel::OpenPanel);
  kit::IconButton(hub.topRow, "OpenUserPanel", "user").Bind(user, &UserPanel::OpenUserPanel);
}

}  // namespace veyra

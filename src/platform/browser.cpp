/*
 * Tries an address with one request of its own before it turns to the system browser, so a
 * redirect straight to the app's link needs no browser.
 */
#include "platform/browser.h"

#include "platform/platform.h"

namespace veyra {
namespace {

constexpr float kTimeLimit = 10;

}  // namespace

std::string LoginCallbackAddress() { return AppId() + "://login-callback/"; }

bool IsLoginCallback(std::string_view address) {
  const auto url = Url::Parse(address);
  const auto own = Url::Parse(LoginCallbackAddress());
  return url && own && url->scheme == own->scheme && url->host == own->host;
}

Task<Visit> Browse(std::string address) {
  HttpRequest request = HttpRequest::Get(address).TimeLimit(kTimeLimit);
  // The Location header is itself what is looked for, so the redirect must not be followed.
  request.followRedirects = false;
  const HttpResponse response = co_await Http().Send(request);
  const std::string location = FindHeader(response.headers, "Location");
  Visit visit;
  // Without any answer the error is returned and no browser opens.
  if (response.status == 0) {
    visit.error = response.error;
  } else if (response.status / 100 == 3 && IsLoginCallback(location)) {
    visit.appLink = location;
  } else if (!Platform::Current().OpenUrl(address)) {
    visit.error = "There is no browser";
  }
  co_return visit;
}

}  // namespace veyra

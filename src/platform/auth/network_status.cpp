/*
 * Probes the backend with a GET and puts the auth client back online after an outage. Watch needs
 * the client set and the address that Start keeps; it raises the online flag but never clears it.
 */
#include "platform/auth/network_status.h"

#include "platform/auth/auth_client.h"

namespace veyra {
namespace {

constexpr float kProbeTimeLimit = 5;
constexpr float kSecondsBetweenProbes = 30;

}  // namespace

Task<bool> NetworkStatus::Start(std::string address) {
  address_ = std::move(address);
  return Probe();
}

Task<> NetworkStatus::Watch() {
  for (;;) {
    co_await RealSeconds(kSecondsBetweenProbes);
    // No probe is sent while the client is online.
    if (client->online) continue;
    const bool reached = co_await Probe();
    if (reached) client->online = true;
  }
}

Task<bool> NetworkStatus::Probe() {
  const HttpRequest request = HttpRequest::Get(address_).TimeLimit(kProbeTimeLimit);
  const HttpResponse response = co_await Http().Send(request);
  co_return response.status == 200;
}

}  // namespace veyra

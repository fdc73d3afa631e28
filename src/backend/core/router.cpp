#include "backend/core/router.h"

#include "engine/log.h"

namespace veyra::backend {
namespace {

/// What the wildcards stood for; none when the path does not match.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& pattern,
                                              const std::vector<std::string>& path) {
  const bool takesRest = pattern.back() == "...";
  if (takesRest ? path.size() < pattern.size() : path.size() != pattern.size()) return std::nullopt;
  std::vector<std::string> args;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const std::string& expected = pattern[std::min(i, pattern.size() - 1)];
    if (expected == "*" || expected == "...") {
      args.push_back(path[i]);
    } else if (expected != path[i]) {
      return std::nullopt;
    }
  }
  return args;
}

}  // namespace

Json PlainError(const Refusal& refusal) { return Json::Object({{"status", "error"}, {"message", refusal.what()}}); }

Json Success(std::vector<Json::Member> members) {
  members.emplace(members.begin(), "status", "success");
  return Json::Object(std::move(members));
}

void Router::Service::Get(const std::string& pattern, Guard guard, Handler handler) const {
  router.routes_.push_back({"GET", prefix + pattern, guard, std::move(handler), errorForm});
}

void Router::Service::Post(const std::string& pattern, Guard guard, Handler handler) const {
  router.routes_.push_back({"POST", prefix + pattern, guard, std::move(handler), errorForm});
}

std::vector<std::string> Router::Routes() const {
  std::vector<std::string> names;
  for (const Route& route : routes_) names.push_back(route.method + ' ' + route.pattern);
  return names;
}

Reply Router::Answer(const Request& request) const {
  for (const Route& route : routes_) {
    if (route.method != request.method) continue;
    if (auto args = Match(route.pieces, request.path)) {
      Call call{backend_, backend_.db, request, std::move(*args)};
      return Run(route, call);
    }
  }
  return {PlainError(Refusal(kNotFound, "There is no such route")), kNotFound};
}

Reply Router::Run(const Route& route, Call& call) const {
  try {
    Transaction transaction(backend_.db);
    route.guard(call);
    Reply reply = route.handler(call);
    transaction.Commit();
    return reply;
  } catch (const Refusal& refusal) {
    return {route.errorForm(refusal), refusal.status};
  } catch (const std::exception& failure) {
    // The pattern and not the address, whose query may hold a key.
    LogError("Local services: {} {} failed: {}", route.method, route.pattern, failure.what());
    return {route.errorForm(Refusal(kInternalError, "Something went wrong", "unexpected_failure")), kInternalError};
  }
}

}  // namespace veyra::backend

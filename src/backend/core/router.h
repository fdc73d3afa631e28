// Finds the route of a request and runs it as one transaction: guard first, then handler. A refusal undoes the
// transaction and is answered in the error form of the route's service.
#pragma once

#include <functional>

#include "backend/core/call.h"

namespace veyra::backend {

/// `{"status": "error", "message": ...}`, the error form of most services.
Json PlainError(const Refusal& refusal);
/// `{"status": "success"}` followed by the given members.
Json Success(std::vector<Json::Member> members = {});

class Router {
 public:
  using Guard = void (*)(Call&);
  using Handler = std::function<Reply(Call&)>;
  using ErrorForm = Json (*)(const Refusal&);

  /// Routes that share the start of their path and the form of their errors. In a pattern "*" stands for one piece of
  /// the path, and a closing "..." for all the rest. The first route that matches is taken.
  struct Service {
    void Get(const std::string& pattern, Guard guard, Handler handler) const;
    void Post(const std::string& pattern, Guard guard, Handler handler) const;

    Router& router;
    std::string prefix;
    ErrorForm errorForm;
  };

  explicit Router(Backend& backend) : backend_(backend) {}

  Service Serve(std::string prefix, ErrorForm errorForm = PlainError) { return {*this, std::move(prefix), errorForm}; }
  /// May be called from any thread, once all routes are added.
  Reply Answer(const Request& request) const;
  /// Each as "GET /pages/*".
  std::vector<std::string> Routes() const;

 private:
  struct Route {
    std::string method;
    std::string pattern;
    Guard guard;
    Handler handler;
    ErrorForm errorForm;
    std::vector<std::string> pieces = SplitPath(pattern);
  };

  Reply Run(const Route& route, Call& call) const;

  Backend& backend_;
  std::vector<Route> routes_;
};

}  // namespace veyra::backend

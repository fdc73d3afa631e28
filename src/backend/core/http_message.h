// What the services receive and answer, free of the HTTP library.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json.h"

namespace veyra::backend {

enum Status {
  kOk = 200,
  kNoContent = 204,
  kFound = 302,
  kBadRequest = 400,
  kUnauthorized = 401,
  kPaymentRequired = 402,
  kForbidden = 403,
  kNotFound = 404,
  kConflict = 409,
  kLengthRequired = 411,
  kTooLarge = 413,
  kUnprocessable = 422,
  kInternalError = 500,
};

struct Request {
  std::string method;
  /// The path between its slashes, each piece decoded by itself, so an encoded slash stays inside its piece.
  std::vector<std::string> path;
  std::map<std::string, std::string> query;
  /// Names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Reply {
  Reply() = default;
  Reply(const Json& json, Status status = kOk) : status(status), contentType("application/json"), body(json.Dump()) {}
  Reply(std::string contentType, std::string body) : contentType(std::move(contentType)), body(std::move(body)) {}

  Status status = kOk;
  std::string contentType;
  std::string body;
  std::string location;
};

/// Thrown to refuse a request. Whatever the request had changed is undone. Players may get to read the message.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& message, std::string code = {})
      : std::runtime_error(message), status(status), code(std::move(code)) {}

  Status status;
  /// The reason by name, for the services whose errors carry one.
  std::string code;
};

/// The pieces of a path, without the empty ones that doubled and closing slashes leave.
std::vector<std::string> SplitPath(std::string_view path);

}  // namespace veyra::backend

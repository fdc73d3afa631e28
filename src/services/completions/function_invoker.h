// Runs a tool with the arguments that the model chose.
#pragma once

#include "services/completions/chat_function.h"

namespace veyra {

struct FunctionInvoker {
  using ErrorCallback = std::function<void(const std::exception&)>;

  /// The tool's result as JSON text. Any failure calls `onError`, when given, and yields {"Error": message}.
  /// It runs to completion before it returns.
  static std::string InvokeAsync(const ChatFunction& function, const std::optional<std::string>& arguments,
                                 const ErrorCallback& onError = {}, std::stop_token cancellationToken = {});
};

}  // namespace veyra

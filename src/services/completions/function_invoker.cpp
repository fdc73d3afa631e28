/*
 * Runs one tool call from the model's argument text to the tool's JSON result. Invoke checks the
 * text, has ArgumentFor convert each declared parameter, and then calls the tool. Both helpers
 * signal trouble by throwing, and InvokeAsync turns the exception into an error object, so the
 * model can be told what went wrong.
 */
#include "services/completions/function_invoker.h"

#include <stdexcept>

#include "engine/log.h"

namespace veyra {
namespace {

Json ArgumentFor(const FunctionProperties& parameter, const Json& arguments) {
  if (!arguments.Has(parameter.Name)) {
    // The default is handed over without conversion, so it must already have the parameter's type.
    // An optional parameter without a default still throws when it is left out.
    if (parameter.IsOptinal && parameter.DefaultValue) return *parameter.DefaultValue;
    throw std::invalid_argument("You must provide a value for the required parameter '" + parameter.Name + "'.");
  }
  const Json& value = arguments[parameter.Name];
  if (auto converted = parameter.Type.Convert(value)) return *converted;

  const std::string text = value.String(value.Dump());
  if (parameter.Type.kind == ToolType::Enum && value.IsString()) {
    throw std::invalid_argument(
        fmt::format("Value '{0}' is not a valid enum member for parameter '{1}'.", text, parameter.Name));
  }
  throw std::invalid_argument(fmt::format("Value '{0}' is not valid for parameter '{1}'. Expected type: '{2}'.", text,
                                          parameter.Name, parameter.Type.Name()));
}

Json Invoke(const ChatFunction& function, const std::optional<std::string>& text, std::stop_token cancellationToken) {
  if (!text) {
    LogError("Arguments are null");
    throw std::invalid_argument("Arguments are null");
  }
  const auto arguments = Json::Parse(*text);
  if (!arguments || !arguments->IsObject()) throw std::invalid_argument("The arguments are not a JSON object.");
  if (!function.Callback) throw std::invalid_argument("The tool '" + function.Name + "' has no method.");
  // Without declared parameters there is nothing to convert by, so the tool receives the model's
  // object as it is and must check it itself.
  if (!function.Parameters) return function.Callback(*arguments, cancellationToken);

  // Arguments that no parameter declares are dropped. All conversions finish before the call, so a
  // bad argument stops the tool from starting.
  Json converted = Json::Object();
  for (const auto& parameter : *function.Parameters) converted.Set(parameter.Name, ArgumentFor(parameter, *arguments));
  return function.Callback(converted, cancellationToken);
}

}  // namespace

std::string FunctionInvoker::InvokeAsync(const ChatFunction& function, const std::optional<std::string>& arguments,
                                         const ErrorCallback& onError, std::stop_token cancellationToken) {
  try {
    return Invoke(function, arguments, std::move(cancellationToken)).Dump();
  } catch (const std::exception& failure) {
    // The exception lives only as long as this handler, so onError must copy what it wants to
    // keep.
    if (onError) onError(failure);
    return Json::Object({{"Error", failure.what()}}).Dump();
  }
}

}  // namespace veyra

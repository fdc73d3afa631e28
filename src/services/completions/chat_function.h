// The tools that a model may call: how they are declared, and the schemas that the model is shown.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/json.h"

namespace veyra {

/// The declared type of a tool's parameter.
struct ToolType {
  enum Kind {
    Bool,
    SByte,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Number,
    Char,
    String,
    Uri,
    Guid,
    DateTime,
    TimeSpan,
    Enum,
    Array,
    Object,
  };

  ToolType(Kind kind = String) : kind(kind) {}
  static ToolType EnumOf(std::vector<std::string> members);
  static ToolType ArrayOf(ToolType element);
  /// This record type with one more property: `ToolType(ToolType::Object).With("x", ToolType::Int)`.
  ToolType With(std::string property, ToolType type) const;

  /// As error messages call it.
  const char* Name() const;
  Json Schema(const std::optional<std::string>& description = {}) const;
  /// The value as this type: a number from its text, an enumeration's member in its declared spelling, and so on.
  /// None when it does not fit.
  std::optional<Json> Convert(const Json& value) const;

  Kind kind;
  /// An enumeration's members, or a record's property names.
  std::vector<std::string> names;
  /// An array's element type, or a record's property types.
  std::vector<ToolType> inner;
};

struct FunctionProperties {
  ToolType Type;
  std::string Name;
  std::optional<std::string> Description = {};
  bool IsOptinal = false;
  /// What an optional parameter receives when the model leaves it out.
  std::optional<Json> DefaultValue = {};
};

struct ChatFunction {
  /// Receives an object of the converted arguments, keyed by parameter name. It fails by throwing.
  using Method = std::function<Json(const Json& arguments, std::stop_token cancellation)>;

  Json ToJson() const;

  std::string Name;
  std::optional<std::string> Description = {};
  std::optional<std::vector<FunctionProperties>> Parameters = {};
  /// A ready schema, shown to the model when there are no `Parameters`.
  Json jParameter = {};
  Method Callback = {};
};

}  // namespace veyra

/*
 * Describes tool parameters to the model and checks what the model sends back, both from one table
 * with a row per kind. Schema turns a ToolType into JSON schema, and Convert turns a received
 * value into one of that type, or into none when it does not fit, leaving the wording of the error
 * to the caller. Types nest through inner, so both methods call themselves for array elements, and
 * Schema does so for record properties too. ChatFunction::ToJson gathers the parameters' schemas
 * into the entry that declares a tool.
 */
#include "services/completions/chat_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/patterns.h"
#include "engine/strings.h"
#include "engine/utf8.h"
#include "platform/url.h"
#include "platform/wall_clock.h"

namespace veyra {
namespace {

constexpr const char* Default = "Default";

// The bounds least and most are read for the integer kinds alone; other rows leave them at 0.
struct TypeRow {
  const char* name;
  const char* jsonType;
  const char* description = nullptr;
  double least = 0;
  double most = 0;
};

template <class T>
constexpr TypeRow IntegerRow(const char* name, const char* description = nullptr) {
  using Limits = std::numeric_limits<T>;
  return {name, "integer", description, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())};
}

constexpr const char* kUnsigned = "unsigned integer, greater than or equal to 0";

// In the order of ToolType::Kind.
constexpr std::array kTypeRows = {
    TypeRow{"bool", "boolean"},
    IntegerRow<std::int8_t>("signed byte", "8-bit signed integer from -128 to 127"),
    IntegerRow<std::uint8_t>("byte", "8-bit unsigned integer from 0 to 255"),
    IntegerRow<std::int16_t>("short", "16-bit signed integer from -32,768 to 32,767"),
    IntegerRow<std::uint16_t>("unsigned short", "16-bit unsigned integer from 0 to 65,535"),
    IntegerRow<std::int32_t>("int"),
    IntegerRow<std::uint32_t>("unsigned int", kUnsigned),
    IntegerRow<std::int64_t>("long"),
    IntegerRow<std::uint64_t>("unsigned long", kUnsigned),
    TypeRow{"number", "number", "floating point number"},
    TypeRow{"char", "string", "single character"},
    TypeRow{"string", "string"},
    TypeRow{"URI", "string", "an absolute web address, such as https://example.com/page"},
    TypeRow{"GUID", "string", "a GUID separated by hyphens, in the 8-4-4-4-12 pattern"},
    TypeRow{"date-time", "string", "an ISO 8601 date and time, yyyy-mm-ddThh:mm:ss"},
    TypeRow{"time span", "string", "an ISO 8601 time interval, hh:mm:ss"},
    TypeRow{"enumeration", "object"},
    TypeRow{"array", "array"},
    TypeRow{"object", "object"},
};
// This catches a kind without a row, but not two rows in the wrong order, so a new kind needs its
// row at the same position as its enumerator.
static_assert(kTypeRows.size() == ToolType::Object + 1);

/// Models often quote their numbers and truth values.
Json Unquoted(const Json& value) { return value.IsString() ? Json::ParseOrNull(value.String()) : value; }

// Rounds before it checks the range, so for a byte 255.4 becomes 255 and fits, while 255.5 becomes
// 256 and is refused. A number that is already an integer is returned untouched and does not pass
// through a double.
std::optional<Json> ToInteger(const Json& number, const TypeRow& row) {
  const double rounded = std::nearbyint(number.Double());
  if (!number.IsNumber() || rounded < row.least || rounded > row.most) return std::nullopt;
  return number.IsInteger() ? number : Json(Json(rounded).Int64());
}

/// Whether a text has the form that its type asks for.
bool WellFormed(const std::string& text, ToolType::Kind kind) {
  switch (kind) {
    case ToolType::Char:
      // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 and still fits.
      return DecodeUtf8(text).size() == 1;
    case ToolType::Uri:
      return Url::Parse(text).has_value();
    case ToolType::Guid:
      return Matches(text, "[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}");
    case ToolType::DateTime:
      return ParseIso(text).has_value();
    case ToolType::TimeSpan:
      // Sign, leading digit group, seconds and fraction are all optional in this pattern, so 7:05
      // and -1.23:59:59.5 both have the form.
      return Matches(text, R"(-?(\d{1,8}\.)?([01]?\d|2[0-3]):[0-5]\d(:[0-5]\d(\.\d{1,7})?)?)");
    default:
      return true;
  }
}

// A number or truth value becomes its JSON text, so 42 sent for a string gives "42". Null takes
// the String() path, because Dump() would turn it into the word null.
std::optional<Json> ToText(const Json& value, ToolType::Kind kind) {
  if (value.IsArray() || value.IsObject()) return std::nullopt;
  const std::string text = value.IsString() || value.IsNull() ? value.String() : value.Dump();
  if (!WellFormed(text, kind)) return std::nullopt;
  return text;
}

}  // namespace

ToolType ToolType::EnumOf(std::vector<std::string> members) {
  ToolType type(Enum);
  type.names = std::move(members);
  return type;
}

ToolType ToolType::ArrayOf(ToolType element) {
  ToolType type(Array);
  type.inner.push_back(std::move(element));
  return type;
}

// Adds to names and inner together, since Schema pairs names[i] with inner[i]. The type it is
// called on stays as it was, so the result must be kept.
ToolType ToolType::With(std::string property, ToolType type) const {
  ToolType record = *this;
  record.names.push_back(std::move(property));
  record.inner.push_back(std::move(type));
  return record;
}

const char* ToolType::Name() const { return kTypeRows[kind].name; }

// The row's own description wins over the caller's. A byte shows its range whatever the parameter
// says, while an int, whose row has none, shows the parameter's description or else "Default".
Json ToolType::Schema(const std::optional<std::string>& description) const {
  const TypeRow& row = kTypeRows[kind];
  Json schema = Json::Object(
      {{"type", row.jsonType}, {"description", row.description ? row.description : description.value_or(Default)}});
  if (kind == Enum) schema.Set("enum", Json::ArrayOf(names));
  if (kind == Array && !inner.empty()) schema.Set("items", inner.front().Schema());
  if (kind == Object) {
    Json properties = Json::Object();
    for (std::size_t i = 0; i < names.size(); ++i) properties.Set(names[i], inner[i].Schema());
    schema.Set("properties", properties);
  }
  return schema;
}

// Numbers and truth values are tested on the unquoted form, so "5" passes as 5. Texts,
// enumerations, arrays and objects use the value as sent, because a word such as hello is no JSON
// and would be lost in parsing.
std::optional<Json> ToolType::Convert(const Json& value) const {
  const auto onlyIf = [](bool fits, const Json& result) { return fits ? std::optional(result) : std::nullopt; };
  const Json plain = Unquoted(value);
  // Relies on the integer kinds standing together in the enum, from SByte to ULong.
  if (kind >= SByte && kind <= ULong) return ToInteger(plain, kTypeRows[kind]);
  switch (kind) {
    case Bool:
      return onlyIf(plain.IsBool(), plain);
    case Number:
      return onlyIf(plain.IsNumber(), plain);
    case Object:
      // Only the outer shape is tested here; the properties go on as the model sent them.
      return onlyIf(value.IsObject(), value);
    case Enum:
      // With a member "Red", the text "red" yields "Red", so a tool can compare against the
      // declared spelling.
      for (const auto& member : names) {
        if (EqualsIgnoreCase(member, value.String())) return member;
      }
      return std::nullopt;
    case Array: {
      Json items = Json::Array();
      for (const Json& item : value.Items()) {
        // One item that does not fit fails the whole array. Without an element type, items pass
        // unchanged.
        const auto converted = inner.empty() ? item : inner.front().Convert(item);
        if (!converted) return std::nullopt;
        items.Push(*converted);
      }
      return onlyIf(value.IsArray(), items);
    }
    default:
      return ToText(value, kind);
  }
}

// Parameters takes precedence over jParameter, even as an empty list, which yields an object
// schema with no properties. With neither, the "parameters" member is left out.
Json ChatFunction::ToJson() const {
  Json schema = jParameter;
  if (Parameters) {
    Json properties = Json::Object();
    Json required = Json::Array();
    for (const auto& parameter : *Parameters) {
      properties.Set(parameter.Name, parameter.Type.Schema(parameter.Description));
      if (!parameter.IsOptinal) required.Push(parameter.Name);
    }
    schema = Json::Object({{"type", "object"}, {"properties", properties}, {"required", required}});
  }
  Json function = Json::Object({{"name", Name}});
  if (Description) function.Set("description", *Description);
  if (!schema.IsNull()) function.Set("parameters", schema);
  return Json::Object({{"type", "function"}, {"function", function}});
}

}  // namespace veyra

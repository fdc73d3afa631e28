/*
 * Turns a session into JSON and back by walking its records field by field. Each record has one
 * EachField overload that names its members, and both Read and Write go through it, so the two
 * directions share their keys. Read and Write pick a branch by the value's type at compile time
 * and call themselves for whatever is nested.
 */
#include "services/npc/conversation.h"

#include "engine/strings.h"

namespace veyra::DataType {
namespace {

// The strings are the keys in the file, so changing one means that files written earlier no longer
// fill that field.
void EachField(ModelConfig& record, auto visit) {
  visit("model", record.model);
  visit("temperature", record.temperature);
  visit("presence_penalty", record.presence_penalty);
  visit("frequency_penalty", record.frequency_penalty);
  visit("top_p", record.top_p);
  visit("streaming", record.streaming);
  visit("stop", record.stop);
  visit("maxToken", record.maxToken);
  visit("logit_bias", record.logit_bias);
}

void EachField(NPCData& record, auto visit) {
  visit("name", record.name);
  visit("profession", record.profession);
  visit("region", record.region);
  visit("description", record.description);
  visit("knowledge", record.knowledge);
  visit("personalities", record.personalities);
  visit("role", record.role);
  visit("limit", record.limit);
  visit("score", record.score);
  visit("iconPath", record.iconPath);
  visit("options", record.options);
  visit("memory", record.memory);
}

void EachField(Mask& record, auto visit) {
  visit("data", record.data);
  visit("context", record.context);
  visit("modelConfig", record.modelConfig);
  visit("lang", record.lang);
  visit("builtin", record.builtin);
  visit("createdAt", record.createdAt);
  visit("id", record.id);
}

void EachField(Stat& record, auto visit) {
  visit("tokenCount", record.tokenCount);
  visit("workCount", record.workCount);
  visit("charCount", record.charCount);
}

void EachField(Session& record, auto visit) {
  visit("id", record.id);
  visit("mask", record.mask);
  visit("stat", record.stat);
  visit("messages", record.messages);
}

template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
void Read(const Json& json, T& value) {
  // The order of the branches matters: strings and maps are ranges too, and must be caught before
  // the branch for lists.
  if constexpr (std::same_as<T, std::string>) {
    value = json.String();
  } else if constexpr (std::same_as<T, bool>) {
    value = json.Bool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.Int();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = json.Int64();
  } else if constexpr (std::same_as<T, float>) {
    value = json.Float();
  } else if constexpr (std::same_as<T, ChatMessage>) {
    // The message's own parser is given lower-case keys, so "Content" arrives as "content". Only
    // the top level is lowered; keys inside the members keep their case.
    Json lowered;
    for (const auto& [key, member] : json.Members()) lowered.Set(ToLower(key), member);
    value = ChatMessage::FromJson(lowered);
  } else if constexpr (Optional<T>) {
    // Null leaves the optional empty, whereas an empty list for "stop" gives a list with nothing
    // in it.
    if (!json.IsNull()) Read(json, value.emplace());
  } else if constexpr (Map<T>) {
    // Keys are kept as spelled, unlike record members: a context entry "memory" is not found under
    // "Memory".
    for (const auto& [key, member] : json.Members()) Read(member, value[key]);
  } else if constexpr (std::ranges::range<T>) {
    // Appends, which relies on the target starting empty, as it does in the new Session of
    // FromJson.
    for (const Json& item : json.Items()) Read(item, value.emplace_back());
  } else {
    EachField(value, [&json](std::string_view name, auto& field) {
      for (const auto& [key, member] : json.Members()) {
        // The first member that matches fills the field, so "MaxToken" sets `maxToken`. Without a
        // match the field keeps its default, and unknown members are passed over.
        if (EqualsIgnoreCase(key, name)) return Read(member, field);
      }
    });
  }
}

// Takes a copy, because EachField needs a record it may modify while ToJson is const.
template <class T>
Json Write(T value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, ChatMessage>) {
    return value.ToJson();
  } else if constexpr (Optional<T>) {
    // An empty optional is written as null, which Read turns back into an empty one.
    return value ? Write(*value) : Json();
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, member] : value) object.Set(key, Write(member));
    return object;
  } else if constexpr (std::ranges::range<T>) {
    Json list = Json::Array();
    for (const auto& item : value) list.Push(Write(item));
    return list;
  } else {
    Json object = Json::Object();
    EachField(value, [&object](const char* name, const auto& field) { object.Set(name, Write(field)); });
    return object;
  }
}

}  // namespace

Session Session::FromJson(const Json& json) {
  Session session;
  Read(json, session);
  return session;
}

Json Session::ToJson() const { return Write(*this); }

}  // namespace veyra::DataType

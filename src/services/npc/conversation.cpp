#include "services/npc/conversation.h"

#include "engine/strings.h"

namespace veyra::DataType {
namespace {

/// The name as the object spells it.
std::string KeyIn(const Json& object, std::string_view name) {
  for (const auto& [key, value] : object.Members()) {
    if (EqualsIgnoreCase(key, name)) return key;
  }
  return std::string(name);
}

const Json& Member(const Json& object, std::string_view name) { return object[KeyIn(object, name)]; }

Json With(Json object, const std::vector<Json::Member>& members) {
  for (const auto& [name, value] : members) object.Set(KeyIn(object, name), value);
  return object;
}

ModelConfig ReadModelConfig(const Json& json) {
  ModelConfig config{.model = Member(json, "model").String(),
                     .temperature = Member(json, "temperature").Float(),
                     .presence_penalty = Member(json, "presence_penalty").Float(),
                     .frequency_penalty = Member(json, "frequency_penalty").Float(),
                     .streaming = Member(json, "streaming").Bool(),
                     .maxToken = Member(json, "maxToken").Int()};
  if (const Json& stop = Member(json, "stop"); stop.IsArray()) {
    config.stop.emplace();
    for (const Json& word : stop.Items()) config.stop->push_back(word.String());
  }
  if (const Json& biases = Member(json, "logit_bias"); biases.IsObject()) {
    config.logit_bias.emplace();
    for (const auto& [token, bias] : biases.Members()) (*config.logit_bias)[token] = bias.Float();
  }
  return config;
}

}  // namespace

Session Session::FromJson(const Json& json) {
  Session session{.file = json};
  const Json& mask = Member(json, "mask");
  for (const auto& [key, text] : Member(mask, "context").Members()) session.mask.context[key] = text.String();
  session.mask.modelConfig = ReadModelConfig(Member(mask, "modelConfig"));
  for (const Json& message : Member(json, "messages").Items()) {
    Json lowered;
    for (const auto& [key, value] : message.Members()) lowered.Set(ToLower(key), value);
    session.messages.push_back(ChatMessage::FromJson(lowered));
  }
  return session;
}

Json Session::ToJson() const {
  const ModelConfig& config = mask.modelConfig;
  const Json& oldMask = Member(file, "mask");
  const Json modelConfig =
      With(Member(oldMask, "modelConfig"),
           {{"model", config.model},
            {"temperature", config.temperature},
            {"presence_penalty", config.presence_penalty},
            {"frequency_penalty", config.frequency_penalty},
            {"streaming", config.streaming},
            {"stop", config.stop ? Json::ArrayOf(*config.stop) : Json()},
            {"maxToken", config.maxToken},
            {"logit_bias",
             config.logit_bias ? Json::Object({config.logit_bias->begin(), config.logit_bias->end()}) : Json()}});
  const Json context = Json::Object({mask.context.begin(), mask.context.end()});
  Json list = Json::Array();
  for (const auto& message : messages) list.Push(message.ToJson());
  return With(file,
              {{"mask", With(oldMask, {{"context", context}, {"modelConfig", modelConfig}})}, {"messages", list}});
}

}  // namespace veyra::DataType

#include "backend/chat/storyteller.h"

#include "backend/core/data_file.h"
#include "backend/core/text.h"

namespace veyra::backend {
namespace {

/// A bot speaks of itself in one of so many remarks.
constexpr int kBotRemarkEvery = 3;

const std::string& InTurn(const std::vector<std::string>& lines, int turn) {
  return lines[static_cast<std::size_t>(turn) % lines.size()];
}

std::string AsSentence(const std::string& text) {
  const std::string sentence = Trim(text);
  return sentence.ends_with('.') || sentence.ends_with('!') ? sentence : sentence + ".";
}

/// The game fetches an answer that holds a link as a picture, so a bot's author must not be able to put one in.
std::string WithoutLinks(std::string text) {
  while (Contains(text, "://")) text = ReplaceAll(std::move(text), "://", " ");
  return text;
}

}  // namespace

Storyteller::Storyteller(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
  const auto folder = assetsDir_ / "catalogue" / "services";
  for (const auto& file : std::filesystem::directory_iterator(folder / "voices")) {
    if (file.path().extension() == ".json") voiceFiles_[file.path().stem().string()] = file;
  }
  if (voiceFiles_.empty()) throw std::runtime_error((folder / "voices").string() + " holds no voice");
  botRemarks_ = DataEntry::Load(folder / "bot_remarks.json").Texts();
}

Answer Storyteller::Respond(const Speaker& speaker, const std::string& message, const Counter& count) {
  if (!moods_) moods_.emplace(assetsDir_);
  // A bot may be built on a character that came after these lines were written.
  const std::string& character = HasVoice(speaker.character) ? speaker.character : voiceFiles_.begin()->first;
  const Voice& voice = VoiceOf(character);
  const auto [mood, thing] = moods_->Read(message);
  const int timesInMood = count(mood.name);

  Answer answer{mood.name, InTurn(mood.emotions, timesInMood)};
  if (mood.picture) {
    answer.sprite = "characters/" + character + "/splash";
    return answer;
  }
  std::string remark;
  if (mood.cold) {
    // The two lists differ in length, so their pairs come round only after the product of the two.
    remark = InTurn(voice.at("cold"), timesInMood);
  } else if (const int turn = count("warm"); speaker.botName.empty() || turn % kBotRemarkEvery != 0) {
    remark = InTurn(voice.at("warm"), turn);
  } else {
    remark = ReplaceAll(InTurn(botRemarks_, turn / kBotRemarkEvery), "{name}", ReplaceAll(speaker.botName, "_", " "));
    remark = WithoutLinks(ReplaceAll(remark, "{goal}", AsSentence(speaker.botGoal)));
  }
  answer.text = ReplaceAll(InTurn(voice.at(mood.name), timesInMood), "{thing}", thing) + " " + remark;
  return answer;
}

const Storyteller::Voice& Storyteller::VoiceOf(const std::string& character) {
  if (const auto loaded = voices_.find(character); loaded != voices_.end()) return loaded->second;
  const DataEntry file = DataEntry::Load(voiceFiles_.at(character));
  Voice voice;
  for (const char* remarks : {"warm", "cold"}) voice[remarks] = file[remarks].Texts();
  for (const Mood& mood : moods_->All()) {
    if (!mood.picture) voice[mood.name] = file[mood.name].Texts();
  }
  return voices_[character] = std::move(voice);
}

}  // namespace veyra::backend

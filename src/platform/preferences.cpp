#include "platform/preferences.h"

#include "engine/log.h"
#include "platform/files.h"

namespace veyra {
namespace {

bool Store(const std::filesystem::path& file, const std::string& bytes) {
  try {
    WriteFileSafely(file, bytes);
    return true;
  } catch (const FileError& error) {
    LogError("The preferences could not be stored: {}", error.what());
    return false;
  }
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::string reason = "it is not a JSON object";
  try {
    const auto text = ReadFile(file_);
    if (!text) return;
    if (auto stored = Json::Parse(*text, &reason); stored && stored->IsObject()) {
      values_ = std::move(*stored);
      return;
    }
  } catch (const FileError& error) {
    reason = error.what();
  }
  try {
    LogError("The preferences could not be read ({}) and are kept as {}", reason, SetAside(file_).string());
  } catch (const FileError& error) {
    LogError("The preferences could not be read, and will not be written: {}", error.what());
    mayWrite_ = false;
  }
}

void Preferences::DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  values_.Erase(key);
  Write();
}

void Preferences::Set(std::string_view key, Json value) {
  if (written_ && values_[key] == value) return;
  values_.Set(key, std::move(value));
  Write();
}

Preferences::~Preferences() { AwaitWrites(); }

void Preferences::Write() {
  if (!mayWrite_) return;
  TakeEndedWrites(false);
  const int number = ++*latestWrite_;
  std::shared_future<Outcome> before = writing_.empty() ? std::shared_future<Outcome>() : writing_.back();
  auto write = [file = file_, bytes = values_.Dump(2), before = std::move(before), latest = latestWrite_,
                number]() mutable -> Outcome {
    if (before.valid()) std::exchange(before, {}).wait();
    // The file only ever needs the newest values.
    if (*latest != number) return std::nullopt;
    return Store(file, bytes);
  };
  try {
    writing_.push_back(std::async(std::launch::async, std::move(write)).share());
  } catch (const std::system_error&) {
    AwaitWrites();
    written_ = Store(file_, values_.Dump(2));
  }
}

void Preferences::AwaitWrites() { TakeEndedWrites(true); }

void Preferences::TakeEndedWrites(bool wait) {
  while (!writing_.empty()) {
    if (!wait && writing_.front().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
      if (const Outcome outcome = writing_.front().get()) written_ = *outcome;
    } catch (const std::exception& error) {
      LogError("The preferences could not be stored: {}", error.what());
      written_ = false;
    }
    writing_.pop_front();
  }
}

}  // namespace veyra

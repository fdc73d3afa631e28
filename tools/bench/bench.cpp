/*
 * Gives benchmarks what they share: printing a measurement against its limit, timing, running
 * child processes and preparing a large save. The reports and CountMiss add to one counter, which
 * Misses reads at any time. A Child from Start belongs to the caller, who reads its output and
 * then hands it to Wait to be reaped and closed.
 */
#include "bench/bench.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/assets.h"
#include "platform/files.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/state/game_data.h"

namespace veyra::bench {
namespace {

int misses = 0;

Json Conversation(std::string topic, int messages) {
  for (char& letter : topic) letter = static_cast<char>(std::tolower(letter));
  Json history = Json::Array();
  for (int i = 0; i < messages; ++i) {
    // The player speaks first and the two take turns, so 5 messages are 3 from the player and 2
    // answers.
    bool fromPlayer = i % 2 == 0;
    std::string answer = fmt::format("That makes {} waves since the moon rose, and I counted every one of them.", i);
    // The doubled backslashes put the escape codes into the message as plain text, not as the
    // characters they stand for.
    history.Push(Json::Object({{"role", fromPlayer ? "user" : "assistant"},
                               {"message", fromPlayer ? "\\U0001F30A\\U0001F319" : answer},
                               {"type", "text"},
                               {"timestamp", "2026-01-01T12:00:00Z"}}));
  }
  return Json::Object({{"TopicId", topic}, {"History", history}});
}

}  // namespace

void Report(std::string_view what, double value, std::string_view unit, double limit) {
  // A value that equals the limit passes, here and in ReportAtLeast.
  bool missed = value > limit;
  misses += missed;
  fmt::print("  {:<58} {:>8.2f} {:<3} (limit {:g}){}\n", what, value, unit, limit, missed ? "  MISSED" : "");
  std::fflush(stdout);
}

void ReportAtLeast(std::string_view what, double value, std::string_view unit, double limit) {
  bool missed = value < limit;
  misses += missed;
  fmt::print("  {:<58} {:>8.2f} {:<3} (at least {:g}){}\n", what, value, unit, limit, missed ? "  MISSED" : "");
  std::fflush(stdout);
}

int Misses() { return misses; }
void CountMiss() { ++misses; }

double Milliseconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest rank, without interpolation: of 10 values, a share of 0.95 gives rank 10,
  // the largest, and 0.5 gives rank 5. With no values or a share of 0 the index wraps around and
  // at() throws.
  return values.at(static_cast<std::size_t>(std::ceil(share * values.size())) - 1);
}

Child Start(std::vector<std::string> words) {
  std::vector<char*> arguments;
  // The pointers lead into the words, which therefore have to stay unchanged until the child has
  // been spawned.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  Child child;
  const bool started = posix_spawnp(&child.pid, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its writing end, or a reader of the output would never see it end.
  close(pipeEnds[1]);
  if (!started) {
    // No Child is returned on this path, so nobody else could close the reading end.
    close(pipeEnds[0]);
    throw std::runtime_error(words[0] + " could not be started");
  }
  child.output = pipeEnds[0];
  return child;
}

int Wait(Child& child, rusage* usage) {
  int status = 1;
  // Zeroing the pid, and the output below, makes a second call harmless: it neither waits nor
  // closes again, and returns 1.
  if (child.pid) wait4(std::exchange(child.pid, 0), &status, 0, usage);
  if (child.output >= 0) close(std::exchange(child.output, -1));
  // An exit code of 3 gives 3, while a child ended by a signal gives 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::vector<std::string> TourLines() {
  std::istringstream script(ReadAsset(VEYRA_TESTS_FROM_ASSETS "/journeys/tour.drive").value());
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  return lines;
}

std::string ScreenOf(const std::string& line) {
  constexpr std::string_view kMark = "shot ";
  // "shot shots/hub.png" gives "hub"; a line that does not begin with the mark gives an empty
  // string.
  return line.starts_with(kMark) ? std::filesystem::path(line.substr(kMark.size())).stem().string() : "";
}

void EnterHub(Driver& driver) { driver.Run("tap AllowAdverts\n tap GoogleButton\n tap AcceptToS\n wait 3"); }

void WriteHeavySave(const std::filesystem::path& dataDir, const SaveSize& size) {
  // A real game fills the save and writes it when it quits, which happens as this function
  // returns. The file is not complete before that.
  Game game({.dataDir = dataDir, .headless = true});
  Driver(game).Wait(1);
  const AssetsManager& catalogue = *AssetsManager::Instance;
  GameData& data = LiveGameData();
  auto ownAll = [&](const auto& items) {
    for (const Item* item : items) data.AddItemObtained({item->itemID, item->itemType}, 7);
  };
  ownAll(catalogue.characters);
  ownAll(catalogue.allNonDefaultClothes);
  ownAll(catalogue.allItems);
  for (int i = 0; i < GameData::GACHA_HISTORY_MAX; ++i) {
    // Starts over at the first character when the history is longer than the catalogue.
    const Character& pulled = *catalogue.characters[i % catalogue.characters.size()];
    data.AddItemToGachaHistory({pulled.itemName, pulled.rarity});
  }
  for (int i = 0; i < size.echoCopies; ++i) {
    int kinds = static_cast<int>(catalogue.allEchoes.size());
    // Goes through all the echoes at one star level before the next: with 10 kinds, copy 13 is
    // kind 3 at the second level. After the last level it begins again with the first.
    data.AddEchoToBank(catalogue.allEchoes[i % kinds]->EchoName, kStarLevels[i / kinds % kStarLevels.size()]);
  }
  Json conversations = Json::Array({Conversation(catalogue.characters.front()->itemID, size.chatMessages)});
  WriteFileSafely(dataDir / "chatObjectList.json", conversations.Dump(2));
}

}  // namespace veyra::bench

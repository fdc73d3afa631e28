// The whole game without a display, on a stepped clock, with a data folder and services of its own.
//
//   TestGame game({.signedIn = true, .save = R"({"Lumion": 5000})"});
//   game.server().Answer("/v1/credit/get-balance", 500);
//   game.Run("tap \"Shop\"\n await Lumion");
//
// An unhandled error fails the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "support/fake_server.h"

namespace veyra {

class Driver;

struct TestOptions {
  static constexpr const char* kEmail = "player@example.com";
  static constexpr const char* kPassword = "moonlit-tide";

  /// Signs in as kEmail at the gate, which brings the first sign-in's gift; otherwise the gate is skipped.
  bool signedIn = false;
  /// The text of save.json. Keys that it lacks have their defaults.
  std::string save;
  std::uint64_t seed = 1;
  /// As a new player finds it: no frame has run, and the terms and the consent are still to be given.
  bool firstRun = false;
  /// Other files of the data folder, by name.
  std::map<std::string, std::string> files;
  /// Objects of stored preferences, and of settings, over the usual ones.
  Json preferences;
  Json settings;
  /// Sets the server's rules before the game starts.
  std::function<void(FakeServer&)> serve;
  int width = 1280;
  int height = 720;
  std::string launchUrl;
};

class TestGame {
 public:
  /// Unless it is a first run, the game stands at the hub with nothing in front of it.
  explicit TestGame(TestOptions options = {});
  ~TestGame();

  Game& game();
  Engine& engine() { return game().engine(); }
  Platform& platform() { return game().platform(); }
  Driver& driver();
  FakeServer& server();

  /// Lines of the drive language. Throws, and so ends the test, at the first that fails.
  void Run(std::string_view script);
  /// Time stands still while a request is in flight, unless the server holds it.
  void Wait(float seconds);
  void Frames(int count = 1);
  /// Throws when it does not come to hold within so much game time.
  void WaitUntil(const std::function<bool()>& condition, float seconds = 60);
  /// Steps the game until the task has ended, and gives its result or throws what it threw.
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    Await(Keep(std::move(task), result));
    return std::move(*result);
  }
  void Await(Task<> task);
  void MoveClock(std::chrono::milliseconds by) { game().MoveClock(by); }

  /// Quits, which saves, and leaves the folder for a test to read or spoil.
  void Quit();
  /// Quits if need be, and starts again on the same folder and services, so much later by the clock.
  void Restart(std::chrono::milliseconds after = {});

  /// Signs in, and makes the account first when it is new.
  void SignIn(const std::string& email = TestOptions::kEmail);
  /// Signs out, and skips the gate that comes back.
  void SignOut();
  /// The access token of an account, which is made when it is new; the game stays as it is.
  std::string TokenOf(const std::string& email);
  /// Calls the services past the game and the server's rules, as another player's game would. A null body sends none.
  FakeReply Call(std::string method, std::string target, const std::string& token = {}, const Json& body = {},
                 HttpHeaders headers = {});

  /// The first component of the type, shown or not. Throws when there is none.
  template <class T>
  T& Find() {
    return *engine().FindAll<T>().at(0);
  }
  /// A long-lived node for components that the test adds.
  Node& NewNode(std::string name = "Test");
  /// Whether a visible text holds this one.
  bool Shows(std::string_view text);

  /// How many lines of the log hold the text.
  int Logged(std::string_view text) const;
  std::vector<std::string> log() const;
  void ClearLog();
  /// The app events so far, all of them or those of one name.
  std::vector<AppEvent> Events(std::string_view name = {}) const;

  const std::filesystem::path& dataDir() const;
  /// A file of the data folder, once the saves, preferences and chats asked for are written; empty when it is not
  /// there.
  std::string File(std::string_view name) const;
  /// save.json as it is on disk; null when it is not there.
  Json SavedJson() const;

 private:
  struct State;

  template <class T>
  static Task<> Keep(Task<T> task, std::optional<T>& result) {
    result.emplace(co_await task);
  }
  void Start();
  void PassGate();

  std::unique_ptr<State> state_;
};

}  // namespace veyra

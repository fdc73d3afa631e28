// Plays a game by script, through the input that a player has, on a stepped clock. docs/driving.md gives the language.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "drive/curiosity.h"
#include "drive/sight.h"
#include "engine/input.h"

namespace veyra {

class Game;

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// The seed is the monkey's.
  explicit Driver(Game& game, std::uint64_t seed = 1);

  /// Where a `shot` with a relative name goes; the working directory when empty.
  std::filesystem::path shotFolder;
  /// Receives each frame's step to run it, for a caller that measures or checks every frame.
  std::function<void(const Action& step)> aroundFrame;

  /// Throws std::runtime_error, naming the line, at the first that fails or leaves an unhandled error.
  void Run(std::string_view script);
  void RunLine(std::string_view line);

  /// The clock holds still while a request is in flight.
  void Frames(int count = 1);
  void Wait(float seconds);
  void Tap(Vec2 point, float heldSeconds = 0);
  void Drag(Vec2 from, Vec2 by);
  void Press(Key key, float heldSeconds = 0);
  /// Whether a visible text holds this one.
  bool Shows(std::string_view text) const;
  std::string Dump() const;
  void Monkey(int actions);
  const Curiosity& curiosity() const { return curiosity_; }

 private:
  void Perform(std::string_view command, std::string_view rest);
  Vec2 Await(std::string_view target, bool pressable);
  bool AwaitCondition(const std::function<bool()>& condition);
  void Type(std::string_view text);
  void Shoot(const std::filesystem::path& file);
  void Pause();
  void MonkeyAction();
  void ThrowUnhandledErrors() const;

  Game& game_;
  Random monkey_;
  Curiosity curiosity_;
  int monkeyActions_ = 0;
};

}  // namespace veyra

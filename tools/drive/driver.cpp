/*
 * Turns script lines into input events and stepped frames. Run splits a script, RunLine trims one
 * line and adds the screen's contents to its errors, and Perform picks the command. A command with
 * a target looks through a fresh Sight every few frames until a finger can reach it, then posts
 * events to the engine's input. Frames is the one place here that steps the engine, so waiting,
 * tapping and dragging all pass time through it. The monkey uses the same actions, but draws its
 * choices from a seeded Random and from Curiosity.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "app/game.h"
#include "engine/numbers.h"
#include "platform/files.h"

namespace veyra {
namespace {

using Kind = InputEvent::Kind;

// Counted in stepped frames, not in real time: at three frames a look, this is about 600 looks.
constexpr float kPatienceSeconds = 30;
// Three frames are 0.05 seconds, so what shows for less than that can pass between two looks.
constexpr int kFramesBetweenLooks = 3;
constexpr int kDragFrames = 12;

std::string_view Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  // For "  tap x\r", first is 2 and the last is 6, so 5 characters remain. Dropping '\r' lets
  // scripts with Windows line ends work.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string_view Unquoted(std::string_view text) {
  // The size check keeps a single quote mark from counting as both the opening and the closing
  // one.
  return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

float Number(std::string_view text) {
  constexpr float kLargest = 1e8f;
  const auto value = ParseNumber<float>(text);
  // Written as a negated <= so that NaN, which fails every comparison, is refused too. The limit
  // also keeps the casts of the callers in range: 1e8 fits an int, and 1e8 minutes in milliseconds
  // fit 64 bits.
  if (!value || !(std::abs(*value) <= kLargest)) throw std::runtime_error(fmt::format("'{}' is not a number", text));
  return *value;
}

/// Takes the last word off the text.
float TakeNumber(std::string_view& text) {
  // Searching from the end lets a target hold blanks itself: "Big Box 40" gives 40 and leaves "Big
  // Box". The text must come in trimmed, or the last blank would have no number after it.
  std::size_t blank = text.rfind(' ');
  if (blank == text.npos) throw std::runtime_error("a number is missing");
  float value = Number(text.substr(blank + 1));
  text = Trimmed(text.substr(0, blank));
  return value;
}

Key KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"space", Key::Space},   {"enter", Key::Enter}, {"return", Key::Enter},
      {"escape", Key::Escape}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},
      {"end", Key::End},       {"a", Key::A},         {"d", Key::D},
      {"s", Key::S},           {"copy", Key::Copy},   {"paste", Key::Paste}};
  for (auto [known, key] : kKeys) {
    // Only the given name is lowered, so the table must stay in lower case. The unsigned char
    // keeps bytes above 127 valid for tolower.
    if (std::ranges::equal(known, name, [](char a, unsigned char b) { return a == std::tolower(b); })) return key;
  }
  throw std::runtime_error(fmt::format("no key is called '{}'", name));
}

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.min.x, rect.min.y, rect.size().x, rect.size().y);
}

}  // namespace

Driver::Driver(Game& game, std::uint64_t seed) : game_(game), monkey_(seed) {}

void Driver::Run(std::string_view script) {
  for (int number = 1; !script.empty(); ++number) {
    std::string_view line = script.substr(0, script.find('\n'));
    // The last line may have no newline, and then size + 1 would run past the end.
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      // Blank lines and comments count too, so the number matches the line in the file.
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

void Driver::RunLine(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.starts_with('#')) return;
  std::string_view command = line.substr(0, line.find(' '));
  try {
    Perform(command, Trimmed(line.substr(command.size())));
    // Catches errors that the game has collected without throwing, so that they are blamed on the
    // command that caused them.
    ThrowUnhandledErrors();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}\n{}", line, error.what(), Dump()));
  }
}

void Driver::Perform(std::string_view command, std::string_view rest) {
  if (command == "wait") {
    Wait(Number(rest));
  } else if (command == "tap") {
    Tap(Await(rest, true));
  } else if (command == "hold") {
    float seconds = TakeNumber(rest);
    Tap(Await(rest, true), seconds);
  } else if (command == "drag") {
    // Numbers come off the end, so dy is read before dx: "Map 0 -200" gives -200, then 0, and
    // leaves "Map".
    float dy = TakeNumber(rest);
    float dx = TakeNumber(rest);
    // A drag may start on anything that a finger hits, not just on a usable control.
    Drag(Await(rest, false), {dx, dy});
  } else if (command == "type") {
    if (!game_.engine().input().focus()) throw std::runtime_error("no field has the focus");
    Type(Unquoted(rest));
  } else if (command == "key") {
    // No key name holds a blank, so a blank means that a duration follows. Without one, Press
    // still holds the key for its minimum of two frames.
    float seconds = rest.find(' ') == rest.npos ? 0 : TakeNumber(rest);
    Press(KeyNamed(rest), seconds);
  } else if (command == "expect") {
    // Looks once, at the screen as it is; "await" keeps looking while time passes.
    if (!Shows(Unquoted(rest))) throw std::runtime_error("the text is not on the screen");
  } else if (command == "await") {
    if (!AwaitCondition([&] { return Shows(Unquoted(rest)); })) throw std::runtime_error("the text did not appear");
  } else if (command == "dump") {
    fmt::print("{}", Dump());
  } else if (command == "shot") {
    // An absolute path replaces the folder, as operator/ does for paths.
    Shoot(shotFolder / Unquoted(rest));
  } else if (command == "clock") {
    // The number is in minutes and may be a fraction: 1.5 moves the clock by 90,000 ms. One frame
    // follows, so that the next command meets a game that has stepped since.
    game_.MoveClock(std::chrono::milliseconds(std::llround(Number(rest) * 60'000.0)));
    Frames();
  } else if (command == "pause") {
    Pause();
  } else if (command == "monkey") {
    Monkey(static_cast<int>(Number(rest)));
  } else {
    throw std::runtime_error("unknown command");
  }
}

void Driver::ThrowUnhandledErrors() const {
  if (auto errors = TakeUnhandledErrors(); !errors.empty())
    throw std::runtime_error("unhandled error: " + errors.front());
}

void Driver::Frames(int count) {
  const Action step = [this] { game_.engine().Step(kFrameSeconds); };
  for (int i = 0; i < count; ++i) {
    // Transfers are awaited before each step, so how fast an answer comes does not change the
    // frame in which the game meets it.
    game_.AwaitTransfers();
    // The hook must call the step itself, or this frame does not happen.
    aroundFrame ? aroundFrame(step) : step();
  }
}

void Driver::Wait(float seconds) {
  // Rounds up to whole frames: 0.02 seconds are 1.2 frames and become 2. The 0.01 absorbs rounding
  // errors, so that a quotient just above 30 does not become 31. The count is 64 bits wide at
  // first, as the largest number allowed, 1e8 seconds, gives 6e9 frames.
  Frames(Saturate(static_cast<std::int64_t>(std::ceil(seconds / kFrameSeconds - 0.01f))));
}

bool Driver::AwaitCondition(const std::function<bool()>& condition) {
  // One frame runs first if there has been none, so that the condition is not asked of a game that
  // has never stepped.
  if (game_.engine().time().frame == 0) Frames();
  // The condition comes before the time limit, so something already there costs no frames, and the
  // look after the last wait still counts.
  for (float waited = 0; !condition(); waited += kFramesBetweenLooks * kFrameSeconds) {
    if (waited >= kPatienceSeconds) return false;
    Frames(kFramesBetweenLooks);
    // Ends the wait at the first error instead of letting the patience run out and hide the cause.
    ThrowUnhandledErrors();
  }
  return true;
}

Vec2 Driver::Await(std::string_view target, bool pressable) {
  std::optional<Reachable> found;
  // Each look needs a new Sight, since one describes only the moment at which it was made.
  if (!AwaitCondition([&] { return (found = Sight(game_.engine()).Find(target, pressable)).has_value(); })) {
    throw std::runtime_error("no finger can reach it");
  }
  return found->point;
}

void Driver::Tap(Vec2 point, float heldSeconds) {
  Input& input = game_.engine().input();
  input.Post({Kind::PointerDown, point});
  // At least two frames lie between down and up, so that the game steps with the finger on the
  // screen even for a plain tap.
  Wait(std::max(heldSeconds, 2 * kFrameSeconds));
  input.Post({Kind::PointerUp, point});
  Frames(2);
}

void Driver::Drag(Vec2 from, Vec2 by) {
  Input& input = game_.engine().input();
  input.Post({Kind::PointerDown, from});
  for (int i = 1; i <= kDragFrames; ++i) {
    Frames();
    // Each point is reckoned from the start, so rounding does not add up and the twelfth is the
    // full distance. With a dy of -240, the finger moves 20 a frame.
    input.Post({Kind::PointerMove, from + by * i / kDragFrames});
  }
  // The finger rests before it lifts, so that a list moves by the distance and does not glide on.
  Frames(kDragFrames);
  input.Post({Kind::PointerUp, from + by});
  Frames(2);
}

void Driver::Press(Key key, float heldSeconds) {
  // Held for at least two frames, like a tap.
  game_.engine().input().Post({.kind = Kind::KeyDown, .key = key});
  Wait(std::max(heldSeconds, 2 * kFrameSeconds));
  game_.engine().input().Post({.kind = Kind::KeyUp, .key = key});
  Frames();
}

void Driver::Type(std::string_view text) {
  game_.engine().input().Post({.kind = Kind::Text, .text = std::string(text)});
  Frames();
}

void Driver::Pause() {
  // Both changes happen with no frame between them; the frame after them is the first to step
  // again.
  for (bool paused : {true, false}) game_.engine().SetPaused(paused);
  Frames();
}

void Driver::Shoot(const std::filesystem::path& file) {
  if (game_.engine().time().frame == 0) Frames();
  Picture picture = game_.engine().CaptureScreen();
  // An empty picture would otherwise be written as a screenshot.
  if (picture.empty()) throw std::runtime_error("nothing could be drawn");
  WriteFileSafely(std::filesystem::absolute(file), picture.EncodePng());
}

bool Driver::Shows(std::string_view text) const {
  // A part of one label's text is enough, in the same case. A phrase spread over two labels is not
  // found.
  return std::ranges::any_of(Sight(game_.engine()).Texts(),
                             [&](const SeenText& seen) { return seen.text.find(text) != text.npos; });
}

std::string Driver::Dump() const {
  Sight sight(game_.engine());
  std::string dump;
  for (SeenText& seen : sight.Texts()) {
    // Keeps each text on one line of the dump.
    std::ranges::replace(seen.text, '\n', ' ');
    dump += fmt::format("text \"{}\" {}\n", seen.text, Describe(seen.bounds));
  }
  // These names can be used as targets in a script.
  for (const Reachable& control : sight.Controls())
    dump += fmt::format("control {} {}\n", control.node->name, Describe(control.bounds));
  return dump;
}

void Driver::Monkey(int actions) {
  constexpr int kActionsBetweenDrawings = 70;
  for (int i = 0; i < actions; ++i) {
    MonkeyAction();
    // The counter lives on between calls, so many short runs draw as seldom as one long run: after
    // the 1st action, the 71st and so on.
    if (monkeyActions_++ % kActionsBetweenDrawings == 0) game_.engine().Draw(false);
    ThrowUnhandledErrors();
  }
}

void Driver::MonkeyAction() {
  constexpr std::string_view kTexts[] = {"1",
                                         "40",
                                         "-5",
                                         "99999999999",
                                         "0.5",
                                         "Tide",
                                         "monkey@example.com",
                                         "../%2F?&#",
                                         "<sprite name=banana>\\U0001F600",
                                         "'\"; --",
                                         "Привет 🌊"};
  constexpr Key kKeys[] = {Key::Space, Key::Enter, Key::Backspace, Key::Left, Key::Right, Key::Tab, Key::Paste};
  // Int leaves out its upper bound, so the size itself is never an index, and the roll below goes
  // from 0 to 99.
  auto pick = [this](const auto& list) { return list[monkey_.Int(0, static_cast<int>(std::size(list)))]; };
  constexpr std::chrono::minutes kAbsences[] = {std::chrono::minutes(7), std::chrono::hours(13),
                                                -std::chrono::hours(1)};
  std::vector<Reachable> controls = Sight(game_.engine()).Controls();
  int roll = monkey_.Int(0, 100);
  // In a hundred rolls, 8 wait, 2 press a key, 1 pauses, 5 drag and 84 tap. With no control in
  // reach, waiting is all that is done.
  if (controls.empty() || roll < 8) return Wait(monkey_.Float(0.1f, 1));
  if (roll < 10) return Press(pick(kKeys));
  if (roll == 10) {
    // One pause in four also moves the clock, an hour back in one of the three cases.
    if (monkey_.Int(0, 4) == 0) game_.MoveClock(pick(kAbsences));
    return Pause();
  }
  if (roll < 16) return Drag(pick(controls).point, Direction(monkey_.Float(0, 360)) * monkey_.Float(20, 300));
  // Two taps in one frame, as from two fingers, reach what a covering panel has not yet had the time to hide.
  if (roll < 20) {
    const Vec2 other = pick(controls).point;
    // No frame runs between these events and the press that Tap posts below.
    for (Kind kind : {Kind::PointerDown, Kind::PointerUp}) game_.engine().input().Post({kind, other});
  }
  // Rolls 16 to 31 tap any control with equal chance; the other 68 follow curiosity. Roll 20 alone
  // holds the finger down for longer.
  Tap(roll < 32 ? pick(controls).point : curiosity_.Choose(controls, monkey_).point,
      roll == 20 ? monkey_.Float(0.2f, 1) : 0);
  // The tap may have put the focus into a field, or an earlier one may have left it there.
  if (game_.engine().input().focus()) Type(pick(kTexts));
}

}  // namespace veyra

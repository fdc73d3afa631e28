// The measurements of veyra-bench. Each prints its figures beside its limit.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {
class Driver;
class Game;
}  // namespace veyra

namespace veyra::bench {

/// Prints one figure, and remembers whether it missed.
void Report(std::string_view what, double value, std::string_view unit, double limit);
/// The same, for a figure that must reach its limit.
void ReportAtLeast(std::string_view what, double value, std::string_view unit, double limit);
int Misses();
/// For a figure reported by another process.
void CountMiss();
double Milliseconds(const std::function<void()>& work);
double Percentile(std::vector<double> values, double share);

/// A program started beside this one, with its standard output to read.
struct Child {
  pid_t pid = 0;
  int output = -1;
};
/// Starts a program, found on the PATH when its name has no folder. Throws std::runtime_error when it cannot.
Child Start(std::vector<std::string> words);
/// Waits for it to end, and answers its exit status: 1 when it did not exit by itself.
int Wait(Child& child, rusage* usage = nullptr);
/// Runs a program to its end, and answers its exit status and what it wrote.
std::pair<int, std::string> RunCapturing(std::vector<std::string> words, rusage* usage = nullptr);

/// The real windows' size: a phone's.
constexpr int kWidth = 2340;
constexpr int kHeight = 1080;
/// Without a display, runs the measurement again in one of its own, of the phone's size, passing on what it prints
/// and its misses; false when there is a display to measure in.
bool MeasuredInADisplayOfItsOwn(std::string_view only);
/// Draws as on a phone: in software, on eight threads held to eight cores, in a real window, without sound.
void DrawAsOnAPhone();

/// The lines of the journey that visits every screen. Each `shot` in it marks one.
std::vector<std::string> TourLines();
/// The name of the screen that a line of the tour marks, or empty.
std::string ScreenOf(const std::string& line);
/// Takes a new data folder past the gate, signed in.
void EnterHub(Driver& driver);

struct SaveSize {
  int echoCopies = 1000;
  int chatMessages = 1000;
};
/// 300 history entries and everything owned, besides the given numbers.
void WriteHeavySave(const std::filesystem::path& dataDir, const SaveSize& size = {});

void MeasureTour(bool heavy);
void MeasureLongLists();
void MeasureFruitBox();
void MeasureSceneTrips();
void MeasureLaunchAndMemory();
void MeasureFill();
void MeasureChangesOfScreen();

/// What the child processes of MeasureLaunchAndMemory run: one frame in a real window, or the tour.
void RunProbe(const std::filesystem::path& dataDir, bool wholeTour);
/// What the child process of MeasureFill runs: the tour in a real window, resting at every screen.
void RunFillProbe(const std::filesystem::path& dataDir, const std::filesystem::path& counterDir);
/// What the child processes of MeasureChangesOfScreen run: the tour, or a round of the screens that a player comes
/// back to most, in a real window, at a player's pace.
void RunChangesProbe(const std::filesystem::path& dataDir, bool wholeTour);

}  // namespace veyra::bench

// Every kind of request that a screen sends, with the taps that send it and what its success looks like.
#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

namespace veyra {

/// How much of an answer decides whether it is a success: any 200, any JSON object, or what that holds.
enum class JudgedBy { Status, Form, Values };

struct RequestCase {
  std::string name;
  /// As the services list it.
  std::string route;
  /// Played once on a new game. These are scripts for Play.
  std::string prepare;
  /// From the hub to the brink of the request, with the services in order.
  std::string approach;
  std::string send;
  /// Empty when the player is shown nothing.
  std::function<bool(TestGame&)> succeeded;
  JudgedBy judgedBy = JudgedBy::Values;
  bool signedIn = true;
  /// How its targets begin, where the route's start would catch others too.
  std::string target;
  std::function<void(FakeServer&)> serve;

  std::string Target() const;
};

inline void PrintTo(const RequestCase& known, std::ostream* out) { *out << known.route; }

const std::vector<RequestCase>& RequestCases();
/// What the services offer and no screen asks for.
const std::vector<std::string>& RoutesWithoutAScreen();
/// Throws when the game has sent a request for which there is no case.
void CheckRequestsAreInTheTable(TestGame& game);

}  // namespace veyra

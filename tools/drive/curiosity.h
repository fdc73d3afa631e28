// Chooses what a curious, careless player touches next: mostly what is new, or has led to something new.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/sight.h"

namespace veyra {

class Curiosity {
 public:
  /// `controls` is what the last choice has led to, and is not empty.
  const Reachable& Choose(const std::vector<Reachable>& controls, Random& random);
  /// How many kinds of control have been chosen so far.
  int kindsTried() const;

 private:
  struct Memory {
    int uses = 0;
    float promise = 0;  ///< The appeal of the best that it brought into reach, the last time.

    float Appeal() const;
  };

  std::map<std::string, Memory> memories_;
  Memory* last_ = nullptr;
  std::map<Memory*, int> lastInReach_;
};

}  // namespace veyra

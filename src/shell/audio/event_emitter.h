// A sound that belongs to a node, and ends with it.
#pragma once

#include "engine/audio.h"
#include "engine/component.h"

namespace veyra {

class EventEmitter : public Component {
 public:
  EventReference reference;

  /// From the beginning, in place of what it was playing.
  void Play();
  void Stop() { instance_.Release(); }

  void OnDestroy() override { Stop(); }

 private:
  EventInstance instance_;
};

}  // namespace veyra

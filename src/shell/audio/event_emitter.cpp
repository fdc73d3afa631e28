/*
 * Restarts an emitter's sound by releasing the old instance before creating another.
 */
#include "shell/audio/event_emitter.h"

#include "engine/engine.h"

namespace veyra {

void EventEmitter::Play() {
  Stop();
  instance_ = Engine::Current().audio().CreateInstance(reference);
  instance_.Start();
}

}  // namespace veyra

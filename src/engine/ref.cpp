/*
 * A Life can outlast its object: the destructor marks it dead and drops the object's own hold, and
 * the last holder to let go deletes it.
 */
#include "engine/ref.h"

#include <string>

#include "engine/event.h"

namespace veyra {

template class Event<>;

Object::Object() : life_(new Life) {}

Object::~Object() {
  Expire();
  Release(life_);
}

void Object::Release(Life* life) {
  if (life && --life->holders == 0) delete life;
}

void ThrowEmptyRef(const char* where) {
  throw EmptyRefError(std::string("Used an object that is not there: ") + where);
}

}  // namespace veyra

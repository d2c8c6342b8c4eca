#include "platform/engine/Object.h"

#include <cassert>

namespace engine {

Object::Object() : handle_(ObjectTable::Get().Add(this)) {}
Object::~Object() { ObjectTable::Get().Remove(handle_); }

constinit ObjectTable ObjectTable::table_;

Handle ObjectTable::Add(Object* object) {
  if (slots_.empty()) slots_.emplace_back();  // slot 0 is the null handle's
  uint32_t index = freeHead_;
  if (index != 0) {
    freeHead_ = slots_[index].nextFree;
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.object = object;
  s.nextFree = 0;
  ++live_;
  return {index, s.generation};
}

void ObjectTable::Remove(Handle handle) {
  assert(Find(handle) != nullptr && "removing an object that is not in the table");
  Slot& s = slots_[handle.index];
  s.object = nullptr;
  // Generation 0 is never handed out, so a zeroed handle can never match a slot.
  if (++s.generation == 0) s.generation = 1;
  s.nextFree = freeHead_;
  freeHead_ = handle.index;
  --live_;
}

bool ObjectTable::ResetWhenEmpty() {
  if (live_ != 0) return false;
  slots_.clear();
  freeHead_ = 0;
  return true;
}

}  // namespace engine

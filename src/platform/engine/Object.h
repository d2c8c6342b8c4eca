#pragma once
// Handles and the object table: every cross-object reference is a Ref<T>, a weak,
// generation-checked handle that reads empty once its target is destroyed.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// An index plus a generation into the object table. Index 0 is null.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(Handle a, Handle b) { return a.index == b.index && a.generation == b.generation; }
  // The integer form, for places that can only hold a number (physics user data).
  uint64_t Bits() const { return (uint64_t(generation) << 32) | index; }
  static Handle FromBits(uint64_t bits) { return {uint32_t(bits), uint32_t(bits >> 32)}; }
};

// The common base of GameObject and Component: something a handle can reach.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Handle GetHandle() const { return handle_; }

 private:
  Handle handle_;
};

// One table per process, main thread only. Objects enter it when constructed and
// leave it when deleted; leaving bumps the slot's generation so stale handles fail.
class ObjectTable {
 public:
  static ObjectTable& Get() { return table_; }
  Handle Add(Object* object);
  void Remove(Handle handle);
  // The live object behind `handle`, or nullptr when it is gone or was never there.
  Object* Find(Handle handle) const {
    if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
  }
  size_t LiveCount() const { return live_; }
  // Empties the table as a new process has it, so handles count from 1 again.
  // Only while no object lives; false (and nothing changed) otherwise. A handle
  // kept from before must not be used again: it may reach a new object.
  bool ResetWhenEmpty();

 private:
  // Constant-initialised, so reaching the table costs no first-use check and it
  // outlives every object made by other statics.
  constexpr ObjectTable() = default;
  static ObjectTable table_;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
  };
  std::vector<Slot> slots_;
  uint32_t freeHead_ = 0;
  size_t live_ = 0;
};

// A weak reference to an object of type T (or derived). Get() is nullptr once the
// target is destroyed; use the pointer within one call, keep the Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->GetHandle() : Handle{}) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}
  static Ref FromHandle(Handle h) {
    Ref r;
    r.handle_ = h;
    return r;
  }

  T* Get() const {
    Object* o = ObjectTable::Get().Find(handle_);
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      if (!o) return nullptr;
      // A target of exactly type T (the common case) needs no hierarchy search.
      if (typeid(*o) == typeid(T)) return static_cast<T*>(o);
      return dynamic_cast<T*>(o);
    }
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  Handle handle() const { return handle_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

 private:
  Handle handle_;
};

}  // namespace engine

// Handles to objects and components that test empty once their target is destroyed.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace sb {

// Ends the program on a wiring mistake, saying what was wrong.
[[noreturn]] void Fail(std::string_view what, const std::type_info* about = nullptr);

// Anything a `Ref` can point at. It holds a slot whose generation moves on when it is destroyed.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class>
  friend class Ref;
  static inline std::vector<uint32_t> generations_;
  static inline std::vector<uint32_t> freeSlots_;
  uint32_t slot_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = Tracked::generations_[slot_];
  }
  Ref(T& target) : Ref(&target) {}

  T* get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) Fail("an empty reference was used", &typeid(Ref));
    return *target;
  }

 private:
  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace sb

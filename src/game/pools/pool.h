// Whatever comes and goes in numbers is recycled. A pool resets nothing: an object comes back as it was
// returned, already active and where it last lay, and its taker then writes what it needs.
#pragma once

#include <array>
#include <deque>

#include "game/pools/catalogue.h"
#include "platform/world/object.h"

namespace sb {

class Pool final : public Component {
 public:
  Pool(Kind kind, std::function<void(Object&)> build);
  // The current scene's.
  static Pool& Of(Kind kind);

  // The copy that has waited longest, or a new one.
  Object& Getobject();
  // An object that already waits is left as it is.
  void ReturnObject(Object& obj);
  void CreateNewObject();
  void Initialize(int count);

  const std::deque<Ref<Object>>& waiting() const { return poolingObjectQueue; }

 private:
  void OnCreate() override;

  static inline std::array<Ref<Pool>, kKindCount> instances_;
  Kind kind_;
  Template poolingObjectTemplate;
  std::deque<Ref<Object>> poolingObjectQueue;
};

inline Object& Take(Kind kind) { return Pool::Of(kind).Getobject(); }
// Takes a copy, puts it at `position` and gives its component `T`.
template <class T>
T& Take(Kind kind, Vec3 position) {
  Object& taken = Take(kind);
  taken.SetPosition(position);
  return taken.Need<T>();
}

inline std::optional<Kind> KindOf(const Object& object) { return KindNamed(object.name); }
// Hands an object back to the pool that its name stands for; one of any other name stays as it is.
void ReturnToPool(Object& object);

// Each pool under its own name: `ObjectPool_Bat::Getobject()`.
template <Kind kind>
struct ObjectPool {
  static Pool& Instance() { return Pool::Of(kind); }
  static Object& Getobject() { return Instance().Getobject(); }
  static void ReturnObject(Object& obj) { Instance().ReturnObject(obj); }
};

#define SB_ALIAS(kind, ...) using ObjectPool_##kind = ObjectPool<Kind::kind>;
SB_POOLS(SB_ALIAS)
#undef SB_ALIAS

}  // namespace sb

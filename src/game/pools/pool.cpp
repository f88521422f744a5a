/*
 * Lends out copies of a template and takes them back, with one pool for each kind entered in a
 * static array when it is created. Waiting copies are inactive children of their pool, queued so
 * that the first returned is the first lent. ReturnToPool finds the pool again through the
 * object's name.
 */
#include "game/pools/pool.h"

#include <unordered_map>

namespace sb {

std::optional<Kind> KindNamed(std::string_view name) {
  static const auto kinds = [] {
    std::unordered_map<std::string_view, Kind> byName;
    // The keys are views of the catalogue's string literals, so they outlive the map.
    for (const KindInfo& info : kCatalogue) byName.emplace(info.templateName(), info.kind);
    return byName;
  }();
  const auto found = kinds.find(WithoutCloneSuffix(name));
  return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

Pool::Pool(Kind kind, std::function<void(Object&)> build)
    : kind_(kind), poolingObjectTemplate{std::string(InfoOf(kind).templateName()), std::move(build)} {}

Pool& Pool::Of(Kind kind) {
  Pool* pool = instances_[static_cast<size_t>(kind)];
  if (!pool) Fail("this scene has no pool of " + std::string(InfoOf(kind).kindName));
  return *pool;
}

void Pool::OnCreate() {
  instances_[static_cast<size_t>(kind_)] = this;
  Initialize(InfoOf(kind_).filling);
}

void Pool::Initialize(int count) {
  for (int i = 0; i < count; ++i) CreateNewObject();
}

void Pool::CreateNewObject() { ReturnObject(poolingObjectTemplate.Clone()); }

Object& Pool::Getobject() {
  if (poolingObjectQueue.empty()) CreateNewObject();
  Object& taken = *poolingObjectQueue.front();
  poolingObjectQueue.pop_front();
  // ReturnObject takes a child of the pool for one that already waits, so a lent object must be
  // detached or it could never be queued again.
  taken.SetParent(nullptr);
  taken.SetActive(true);
  return taken;
}

// The test comes after the deactivation, whose handlers may return the object themselves.
void Pool::ReturnObject(Object& obj) {
  obj.SetActive(false);
  if (obj.parent() == &object()) return;
  obj.SetParent(&object());
  poolingObjectQueue.emplace_back(obj);
}

void ReturnToPool(Object& object) {
  if (const std::optional<Kind> kind = KindOf(object)) Pool::Of(*kind).ReturnObject(object);
}

}  // namespace sb

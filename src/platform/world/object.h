#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/world/component.h"
#include "platform/world/math.h"
#include "platform/world/symbol.h"

namespace sb {

std::string_view WithoutCloneSuffix(std::string_view name);

// A named place in the scene tree that carries components. A new object sleeps until the builder that made
// it is done (see `Build`), so wiring comes before any creation step.
class Object final : public Tracked {
 public:
  static Object& Create(std::string name);
  Object& AddChild(std::string name);
  // Deactivates and frees the object and its children at the end of the frame.
  void Destroy();
  // Only for objects without a parent.
  void KeepAcrossScenes() { persistent_ = true; }

  std::string name;
  // Whether the name is `kind`, bare or followed by "(Clone)".
  bool IsNamed(std::string_view kind) const { return bareName() == kind; }
  std::string_view bareName() const { return WithoutCloneSuffix(name); }

  bool HasTag(Symbol tag) const { return tag_ == tag; }
  Object& SetTag(Symbol tag);

  // Its own switch, and whether that and every ancestor's are on. Switching runs the handlers at once.
  bool activeSelf() const { return activeSelf_; }
  bool active() const { return active_; }
  void SetActive(bool active);
  // Changes with every deactivation, so it tells one use of a pooled object from the next.
  uint32_t life() const { return life_; }

  Object* parent() const { return parent_; }
  Object& root();
  const std::vector<Object*>& children() const { return children_; }
  // Keeps the world position, rotation and scale unless told otherwise; the object becomes the last child.
  void SetParent(Object* parent, bool keepWorldPose = true);
  // The first descendant of that name, active or not.
  Object* Find(std::string_view descendant) const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), typeid(T)));
  }
  template <class T>
  T* Get() const;
  // Like `Get`, for a component that must be there.
  template <class T>
  T& Need() const {
    T* found = Get<T>();
    if (!found) Fail(name + " lacks a component", &typeid(T));
    return *found;
  }
  template <class T, class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : components_) {
      if (slot.type == &typeid(T)) {
        visit(static_cast<T&>(*slot.component));
      } else if constexpr (!std::is_final_v<T>) {
        if (T* derived = dynamic_cast<T*>(slot.component.get())) visit(*derived);
      }
    }
  }
  // These two look at the object itself first, and at inactive objects too.
  template <class T>
  T* GetInChildren() const;
  template <class T>
  T* GetInParents() const;

  Vec3 localPosition{0};
  Quat localRotation = kNoTurn;
  Vec3 localScale{1};

  Vec3 position() const { return parent_ ? parent_->ToWorld(localPosition) : localPosition; }
  Quat rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
  Vec3 scale() const { return parent_ ? parent_->scale() * localScale : localScale; }
  Vec3 forward() const { return rotation() * kForward; }
  float yaw() const { return YawOf(rotation()); }
  void SetPosition(Vec3 world) { localPosition = parent_ ? parent_->ToLocal(world) : world; }
  void SetRotation(Quat world);
  void LookAt(Vec3 point);
  void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  // Movement made inside a physics step; drawing spreads it over the frames until the next step.
  void MoveInStep(Vec3 worldOffset);
  // For whatever is placed on a stepping object each frame, so that it is drawn as smoothly as its leader.
  void DrawInStepWith(Object* leader) { leader_ = leader; }
  Vec3 drawPosition() const { return position() + DrawLag(); }

 private:
  friend class Component;
  friend class World;
  friend class Physics;

  struct Slot {
    const std::type_info* type;
    std::unique_ptr<Component> component;
  };

  explicit Object(std::string objectName) : name(std::move(objectName)) {}
  Component& Attach(std::unique_ptr<Component> component, const std::type_info& type);
  void RefreshActivity();
  void MarkActivity();
  void IndexTag(bool listed);
  void RunHandlers();
  Vec3 DrawLag() const;

  Object* parent_ = nullptr;
  std::vector<Slot> components_;
  Vec3 stepMotion_{0};
  uint64_t movedInStep_ = 0;
  Symbol tag_;
  bool awake_ = false;
  bool activeSelf_ = true;
  bool active_ = false;
  bool persistent_ = false;
  bool doomed_ = false;
  uint32_t life_ = 0;
  Ref<Object> leader_;
  std::vector<Object*> children_;
};

template <class T>
T* Object::Get() const {
  for (const Slot& slot : components_) {
    if (slot.type == &typeid(T)) return static_cast<T*>(slot.component.get());
  }
  if constexpr (!std::is_final_v<T>) {
    for (const Slot& slot : components_) {
      if (T* derived = dynamic_cast<T*>(slot.component.get())) return derived;
    }
  }
  return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (T* own = Get<T>()) return own;
  for (const Object* child : children_) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  if (T* own = Get<T>()) return own;
  return parent_ ? parent_->GetInParents<T>() : nullptr;
}

// A recipe for an object. The builder gets an object that already bears its name.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  // Makes a copy named "<name>(Clone)" and wakes it.
  Object& Clone(Object* parent = nullptr) const;
};

// Runs `builder`, then wakes every object and component it made. Scene builders and templates run inside
// one already; what is made outside any wakes at the start of the next frame.
void Build(const std::function<void()>& builder);

// Lookups among the active objects, in the order they became active.
Object* FindWithTag(Symbol tag);
// A copy, so objects may come and go while you walk it.
std::vector<Object*> FindAllWithTag(Symbol tag);
// The index itself, for a search that changes nothing.
const std::vector<Object*>& TaggedNow(Symbol tag);
Object* FindNamed(std::string_view name);

// The component of the first object with that tag; null when either is missing.
template <class T>
T* FindOn(Symbol tag) {
  const Object* found = FindWithTag(tag);
  return found ? found->Get<T>() : nullptr;
}

}  // namespace sb

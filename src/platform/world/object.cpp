/*
 * Keeps the scene tree: parent links, activity, tags and transforms. Poses are stored relative to
 * the parent, so world values are worked out by walking up the chain on each call. A change of
 * activity first marks the subtree and updates the tag index, then runs the component handlers.
 * Builds may nest, and only the outermost wakes what was made.
 */
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Dividing by a scale of zero would poison a position for good.
Vec3 Unscaled(Vec3 value, Vec3 scale) { return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

}  // namespace

Object& Object::Create(std::string name) { return World::Current().NewObject(std::move(name)); }

Object& Object::AddChild(std::string childName) {
  Object& child = Create(std::move(childName));
  child.parent_ = this;
  children_.push_back(&child);
  return child;
}

void Object::Destroy() {
  doomed_ = true;
  World::Current().anyDoomed_ = true;
}

std::string_view WithoutCloneSuffix(std::string_view name) {
  if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
  return name;
}

Object& Object::SetTag(Symbol tag) {
  // The index is keyed by tag, so the entry must leave the old tag's list before `tag_` changes.
  if (active_) IndexTag(false);
  tag_ = tag;
  if (active_) IndexTag(true);
  return *this;
}

void Object::IndexTag(bool listed) {
  if (!tag_) return;
  std::vector<Object*>& tagged = World::Current().tagged_[tag_.hash()];
  if (listed) {
    tagged.push_back(this);
  } else {
    // Erasing in place keeps the others in order of activation, which decides what FindWithTag
    // returns.
    tagged.erase(std::find(tagged.begin(), tagged.end(), this));
  }
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// The whole subtree is marked before any handler runs, so each handler sees the final state.
void Object::RefreshActivity() {
  const bool wasActive = active_;
  MarkActivity();
  if (active_ != wasActive) RunHandlers();
}

void Object::MarkActivity() {
  const bool active = awake_ && activeSelf_ && (!parent_ || parent_->active_);
  // An unchanged object ends the walk, since its children already agree with it.
  if (active == active_) return;
  active_ = active;
  if (!active) ++life_;
  IndexTag(active);
  for (Object* child : children_) child->MarkActivity();
}

void Object::RunHandlers() {
  // Walks by index, because a handler may add components and so move the slots.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i].component;
    if (active_ && !std::exchange(component.created_, true)) component.OnCreate();
    component.Refresh();
  }
  // A handler may take children away; then the next child has moved into this place.
  for (size_t i = 0; i < children_.size();) {
    Object* child = children_[i];
    child->RunHandlers();
    if (i < children_.size() && children_[i] == child) ++i;
  }
}

Component& Object::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
  component->object_ = this;
  if (awake_) World::Current().sleepers_.emplace_back(this);
  return *components_.emplace_back(Slot{&type, std::move(component)}).component;
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
  const Vec3 worldPosition = position(), worldScale = scale();
  const Quat worldRotation = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5.
    localScale = parent_ ? Unscaled(worldScale, parent_->scale()) : worldScale;
  }
  // The new parent's activity counts from here on, so the move itself can switch the object on or
  // off.
  RefreshActivity();
}

Object* Object::Find(std::string_view descendant) const {
  // Depth first: a match below the first child is found before the second child is looked at.
  for (Object* child : children_) {
    if (child->name == descendant) return child;
    if (Object* found = child->Find(descendant)) return found;
  }
  return nullptr;
}

void Object::SetRotation(Quat world) {
  localRotation = parent_ ? glm::conjugate(parent_->rotation()) * world : world;
}

void Object::LookAt(Vec3 point) {
  if (const Vec3 direction = point - position(); direction != Vec3(0)) SetRotation(LookAlong(direction));
}

Vec3 Object::ToWorld(Vec3 local) const {
  const Vec3 inParent = localPosition + localRotation * (localScale * local);
  return parent_ ? parent_->ToWorld(inParent) : inParent;
}

Vec3 Object::ToLocal(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(world) : world;
  // Undoes ToWorld in reverse order: offset, turn, scale. An axis with scale 0 is divided by 1.
  return Unscaled(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::MoveInStep(Vec3 worldOffset) {
  // The first move in a new step drops the sum of an earlier one; further moves in the same step
  // add up.
  if (std::exchange(movedInStep_, Time::step) != Time::step) stepMotion_ = Vec3(0);
  stepMotion_ += worldOffset;
  Move(worldOffset);
}

Vec3 Object::DrawLag() const {
  if (const Object* leader = leader_) return leader->DrawLag();
  // After a move of 2 units, a step fraction of 0.25 gives 2 * (0.25 - 1) = -1.5: drawn 1.5 units
  // behind, catching up as the fraction nears 1.
  const Vec3 own = movedInStep_ == Time::step ? stepMotion_ * (Time::stepFraction - 1) : Vec3(0);
  return parent_ ? own + parent_->DrawLag() : own;
}

Object& Template::Clone(Object* parent) const {
  Object* copy = nullptr;
  Build([&] {
    std::string cloneName = name + std::string(kCloneSuffix);
    copy = parent ? &parent->AddChild(std::move(cloneName)) : &Object::Create(std::move(cloneName));
    build(*copy);
  });
  return *copy;
}

void Build(const std::function<void()>& builder) {
  World& world = World::Current();
  const size_t firstSleeper = world.sleepers_.size();
  ++world.building_;
  builder();
  // With 3 sleepers already waiting, the outermost Build passes 3 and so leaves those out; an
  // inner one wakes nothing itself.
  if (--world.building_ == 0) world.Wake(firstSleeper);
}

const std::vector<Object*>& TaggedNow(Symbol tag) { return World::Current().tagged_[tag.hash()]; }

Object* FindWithTag(Symbol tag) {
  const std::vector<Object*>& tagged = TaggedNow(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Object*> FindAllWithTag(Symbol tag) { return TaggedNow(tag); }

Object* FindNamed(std::string_view name) {
  for (const auto& object : World::Current().objects()) {
    // The full name counts, so a clone matches only with its "(Clone)" suffix.
    if (object->active() && object->name == name) return object.get();
  }
  return nullptr;
}

}  // namespace sb

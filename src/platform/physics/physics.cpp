#include "platform/physics/physics.h"

#include "platform/physics/navigation.h"

namespace sb {
namespace {

constexpr float kGravity = 9.81f;
// Solids that were just pushed apart still count as touching.
constexpr float kSkin = 0.05f;
// How far a push may carry a collider from the cell it was filed in.
constexpr float kDrift = 0.3f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(Vec3 v) { return Finite(OnGround(v)) && std::isfinite(v.y); }

// The components of a crowd and their objects lie all over memory: each is asked for a few turns before it is
// needed, the component first and then, once that has come, its object.
template <class T>
void Prefetch(const std::vector<T*>& components, size_t i) {
  constexpr size_t kAhead = 8;
  if (i + 2 * kAhead < components.size()) __builtin_prefetch(components[i + 2 * kAhead]);
  if (i + kAhead < components.size()) {
    const Object& object = components[i + kAhead]->object();
    __builtin_prefetch(&object);
    __builtin_prefetch(&object.localPosition);
  }
}

void Shift(Footprint& footprint, Vec2 offset) {
  footprint.center += offset;
  footprint.pushed += offset;
}

// Moves `mover` out of `other`; if that yields too, the smaller one goes farther.
void PushApart(Footprint& mover, Footprint& other) {
  const Vec2 apart = mover.center - other.Nearest(mover.center);
  const float squared = glm::dot(apart, apart), touching = mover.radius + other.radius;
  if (squared >= touching * touching || !mover.SharesHeightWith(other)) return;
  const float distance = std::sqrt(squared);
  const Vec2 push = distance > 1e-4f ? apart * (touching / distance - 1) : Vec2(0.6f, 0.8f) * touching;
  const float moverMass = mover.radius * mover.radius, otherMass = other.radius * other.radius;
  const float share = other.yields ? otherMass / (moverMass + otherMass) : 1;
  if (!Finite(push * share)) return;
  Shift(mover, push * share);
  Shift(other, push * (share - 1));
}

}  // namespace

void Collider::OnEnable() {
  static uint64_t lastId = 0;
  Listed::OnEnable();
  contactId_ = ++lastId;
  object().ForEach<Collider>([&](const Collider& sibling) {
    if (sibling.live() && sibling.contactId_ != 0 && &sibling != this) contactId_ = sibling.contactId_;
  });
}

void NavAgent::OnDisable() {
  Listed::OnDisable();
  velocity_ = Vec2(0);
  destination.reset();
}

void NavSurface::Build() {
  built_ = false;
  for (const Ref<Object>& tile : tiles) {
    const Vec2 center = OnGround(tile->position());
    min_ = glm::min(built_ ? min_ : center, center - tileSide / 2);
    max_ = glm::max(built_ ? max_ : center, center + tileSide / 2);
    built_ = true;
  }
}

void Physics::Step() {
  MoveBodies();
  SteerAgents();
  footprints_.clear();
  const std::vector<Collider*>& colliders = Collider::All();
  for (size_t i = 0; i < colliders.size(); ++i) {
    Prefetch(colliders, i);
    footprints_.emplace_back(*colliders[i]);
  }
  Separate();
  FindContacts();
  DeliverContacts();
}

// A speed that is not a number, or so great that a step would carry it past every number, moves nothing: one
// bad value must not carry an object off the field for good.
void Physics::MoveBodies() {
  for (Body* body : Body::All()) {
    if (body->gravity) body->velocity.y -= kGravity * Time::kStep;
    if (const Vec3 move = body->velocity * Time::kStep; Finite(move)) body->object().MoveInStep(move);
  }
}

void Physics::SteerAgents() {
  const NavSurface* surface = NavSurface::All().empty() ? nullptr : NavSurface::All().front();
  const std::vector<NavAgent*>& agents = NavAgent::All();
  for (size_t i = 0; i < agents.size(); ++i) {
    Prefetch(agents, i);
    NavAgent* agent = agents[i];
    if (!agent->destination) continue;
    const Vec2 from = OnGround(agent->object().position());
    const Vec2 goal = surface ? surface->Clamp(OnGround(*agent->destination)) : OnGround(*agent->destination);
    const float left = glm::length(goal - from);
    const Vec2 wanted =
        left > agent->stoppingDistance + kSkin ? (goal - from) * (agent->speed / left) : Vec2(0);
    agent->velocity_ = MoveTowards(agent->velocity_, wanted, agent->acceleration * Time::kStep);
    if (!Finite(agent->velocity_)) agent->velocity_ = Vec2(0);
    Vec2 to = from + agent->velocity_ * Time::kStep;
    if (surface && surface->Clamp(from) == from) to = surface->Clamp(to);
    agent->object().MoveInStep(AtHeight(to - from, 0));
  }
}

// The crowd sorts itself out first. Large and fixed solids have the last word.
void Physics::Separate() {
  crowd_.Clear();
  for (int i = 0; const Footprint& footprint : footprints_) {
    if (Crowd::Joins(footprint)) crowd_.Add(footprint, i);
    ++i;
  }
  crowd_.SortOut(footprints_);
  grid_.Clear(footprints_.size());
  for (int i = 0; const Footprint& footprint : footprints_)
    grid_.Insert(i++, footprint.center, footprint.reach, footprint.layer);
  for (Footprint& solid : footprints_) {
    if (!solid.solid || Crowd::Joins(solid)) continue;
    grid_.ForEachNear(solid.center, solid.reach + kDrift, [&](int j) {
      if (footprints_[j].yields && &footprints_[j] != &solid) PushApart(footprints_[j], solid);
    });
  }
  for (const Footprint& footprint : footprints_) {
    if (footprint.pushed != Vec2(0)) footprint.collider->object().MoveInStep(AtHeight(footprint.pushed, 0));
  }
}

void Physics::FindContacts() {
  std::swap(contacts_, lastContacts_);
  contacts_.clear();
  for (const Footprint& seeker : footprints_) {
    const Layers seeks = seeker.collider->seeks;
    if (seeks == 0) continue;
    grid_.ForEachNear(seeker.center, seeker.reach + kDrift, seeks, [&](int j) {
      const Footprint& other = footprints_[j];
      const bool solid = seeker.solid && other.solid;
      if (!seeker.Touches(other, solid ? kSkin : 0)) return;
      Collider *first = seeker.collider, *second = other.collider;
      if (first->contactId_ == second->contactId_) return;
      if (first->contactId_ > second->contactId_) std::swap(first, second);
      contacts_.push_back({{first->contactId_, second->contactId_, solid}, first, second});
    });
  }
  std::ranges::sort(contacts_, {}, &Contact::key);
  const auto sameKey = [](const Contact& one, const Contact& other) { return one.key == other.key; };
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end(), sameKey), contacts_.end());
}

void Physics::DeliverContacts() {
  const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.key, {}, &Contact::key);
  };
  for (const Contact& last : lastContacts_) {
    if (!last.key.solid && !holds(contacts_, last)) Deliver(last, &Component::OnContactEnd);
  }
  for (const Contact& contact : contacts_) {
    if (!contact.key.solid && !holds(lastContacts_, contact)) Deliver(contact, &Component::OnContactBegin);
    Deliver(contact, contact.key.solid ? &Component::OnCollision : &Component::OnContactStay);
  }
}

bool Physics::Contact::Stands() const {
  return first && second && first->live() && second->live() && first->contactId_ == key.first &&
         second->contactId_ == key.second;
}

// A handler that switches a collider off still lets the other side hear of this contact; one that deactivates
// an object does not.
void Physics::Deliver(const Contact& contact, void (Component::*handler)(Object&)) {
  if (!contact.Stands()) return;
  Object &first = contact.first->object(), &second = contact.second->object();
  const uint32_t firstLife = first.life(), secondLife = second.life();
  for (auto [object, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i].component;
      component.StartIfDue();
      if (first.life() != firstLife || second.life() != secondLife) return;
      (component.*handler)(*other);
    }
  }
}

}  // namespace sb

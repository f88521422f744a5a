#include "game/progression/magnetic_item.h"

#include <span>

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/progression/buffs.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/player_die.h"
#include "game/shop/currencies.h"
#include "platform/physics/collider.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kLifetime = 60;
constexpr float kMagnetReach = 5, kMagnetPull = 250;

// A trigger's sizes are in the units of its item's frame, and each frame stands at its own scale in the
// world, so that at an item range of 1 each trigger reaches a little beyond its model.
struct Trigger {
  std::span<const Kind> kinds;
  bool boxed;
  Vec3 size;  // a round one's radius; a box's width, depth and height
  float frame;
};
constexpr Kind kCoins[] = {Kind::Coin_Bronze, Kind::Coin_Silver, Kind::Coin_Gold};
constexpr Kind kGems[] = {Kind::Gem_Level1, Kind::Gem_Level2, Kind::Gem_Level3, Kind::Gem_Level4,
                          Kind::Gem_Level5};
constexpr Kind kBottle[] = {Kind::HPBottle}, kScroll[] = {Kind::MagicScroll};
constexpr bool kRound = false, kBoxed = true;
// clang-format off
constexpr Trigger kTriggers[] = {
    // kinds    shape   size                      frame
    {kCoins,    kRound, {0.021f, 0, 0},           30},
    {kGems,     kRound, {0.5f, 0, 0},             1.3f},
    {kBottle,   kBoxed, {0.7f, 0.7f, 1.3f},       1.2f},
    {kScroll,   kBoxed, {0.07f, 0.07f, 0.26f},    13.5f},
};
// clang-format on

float ToEitherSide(float nearest, float farthest) {
  return Chance().Int(1, 3) == 1 ? Chance().Float(-farthest, -nearest) : Chance().Float(nearest, farthest);
}

}  // namespace

void MagneticItem::OnStart() {
  player = ThePlayer<DirectionalMove>();
  death = TheController<PlayerDie>();
  buffs = TheController<CTRL_Buff>();
}

void MagneticItem::OnUpdate() {
  if (state == State::Laid) arrive = true;
  if (!arrive) {
    Hop();
  } else if (Database::data.MagneticItem && !death->playerDie) {
    MoveToPlayer();
  }
  if ((timer += Time::delta) > kLifetime) {
    timer = 0;
    ReturnPool();
  }
}

// The pull grows without bound as the item comes near, so it stops at the player instead of flying past her.
void MagneticItem::MoveToPlayer() {
  const Vec3 here = object().position(), there = player->object().position();
  const float strength = static_cast<float>(buffs->Buff_Magnetic_Value);
  const float distance = Distance(here, there);
  if (distance > kMagnetReach * strength || distance == 0) return;
  const float step = Time::delta * player->speed * kMagnetPull * strength / distance;
  object().SetPosition(MoveTowards(here, AtHeight(there, here.y), step));
}

void MagneticItem::ReturnPool() {
  arrive = false;
  ReturnToPool(object());
}

void SizeTrigger(Collider& trigger, Kind kind, float range) {
  for (const Trigger& row : kTriggers) {
    if (std::ranges::find(row.kinds, kind) == row.kinds.end()) continue;
    const Vec3 size = row.size * range * row.frame;
    trigger.shape = row.boxed ? Collider::Box(size.x, size.y) : Collider::Circle(size.x);
    if (row.boxed) trigger.height = size.z;
  }
}

MagneticItem& LayPickup(Kind kind, Vec3 at) {
  MagneticItem& item = Take<MagneticItem>(kind, at);
  item.state = MagneticItem::State::Laid;
  // Now, or a contact in a physics step before its first frame would be lost.
  item.arrive = true;
  return item;
}

MagneticItem& ThrowPickup(Kind kind, Vec3 from, Vec2 offset, float speed) {
  MagneticItem& item = Take<MagneticItem>(kind, from);
  item.state = MagneticItem::State::Thrown;
  item.m_StartPosition = from;
  item.m_Target = from + AtHeight(offset, 0);
  item.m_Speed = speed;
  return item;
}

Kind AnyCoin() {
  constexpr Kind kMetals[] = {Kind::Coin_Bronze, Kind::Coin_Silver, Kind::Coin_Gold};
  return kMetals[Chance().Int(1, 4) - 1];
}

Kind GemKind(const GemColour& colour) {
  constexpr Kind kGems[] = {Kind::Gem_Level1, Kind::Gem_Level2, Kind::Gem_Level3, Kind::Gem_Level4,
                            Kind::Gem_Level5};
  return kGems[colour.number - 1];
}

Vec2 OffsetAround(Vec2 nearest, Vec2 farthest) {
  return {ToEitherSide(nearest.x, farthest.x), ToEitherSide(nearest.y, farthest.y)};
}

Vec2 ScatterOffset(float nearest, float farthest) {
  // Half a hundredth more keeps the truncation clear of `nearest` itself.
  return glm::trunc(OffsetAround(Vec2(nearest + 0.015f), Vec2(farthest)) * 100.f) / 100.f;
}

}  // namespace sb

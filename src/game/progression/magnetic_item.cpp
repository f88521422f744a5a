#include "game/progression/magnetic_item.h"

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/progression/buffs.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/player_die.h"
#include "game/shop/currencies.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kLifetime = 60;
constexpr float kMagnetReach = 5, kMagnetPull = 250;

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

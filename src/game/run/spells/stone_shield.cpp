/*
 * Raises a stone shield in a relay of pooled effects. The caster takes a Cast_Shield and hands it
 * the duration; partway through its burst that one passes it on to an EarthShield, which calls up
 * the dust shortly before it crumbles. Cast_Shield switches the player's ShieldMode on, and the
 * last step of crumbling switches it off and resets the caster, so that its count can start again.
 */
#include "game/run/spells/stone_shield.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "platform/physics/collider.h"
#include "platform/visual/particles.h"

namespace sb {
namespace {

constexpr float kShieldRisesAt = 0.6f, kRaisingSeconds = 1.2f;
constexpr float kDispelAhead = 0.5f, kCrumbleSeconds = 1, kCrumbleStep = 0.99f;
constexpr float kDustHeight = 0.5f, kDustSeconds = 1.5f;

float Played(const Component& effect) { return effect.object().Need<Particles>().time(); }
void FollowPlayer(Object& object, float height) {
  object.SetPosition(AtHeight(ThePlayer().position(), height));
}

}  // namespace

void Cast_EarthShield::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.EarthShield_coolTime;
  duration = data.EarthShield_duration;
  Heal = data.EarthShield_Heal;
}

void Cast_EarthShield::Cycle() {
  // The test of isSummonMagic comes first, so the count stands still while a shield is up.
  if (isSummonMagic || (Magic_CurTime += Time::delta) < CoolDown()) return;
  Cast_Magic();
  isSummonMagic = true;
}

void Cast_EarthShield::Cast_Magic() {
  PlayerCtrl& vitals = object().Need<PlayerCtrl>();
  vitals.Invin = true;
  vitals.InvinCoolTime = 0;
  ObjectPool_CastEarthShield::Getobject().Need<Cast_Shield>().existTime = duration;
  Sounds().StoneShieldSound_Cast->Play();
}

void Cast_Shield::OnUpdate() {
  FollowPlayer(object(), 0);
  ThePlayer<PlayerCtrl>().ShieldMode = true;
  const float played = Played(*this);
  // The flag is swapped only once the time is reached, so one shield rises per burst; it is
  // cleared below for the next use from the pool.
  if (played >= kShieldRisesAt && !std::exchange(isCastMagic, true)) {
    ObjectPool_EarthShield::Getobject().Need<EarthShield>().existTime = existTime;
  }
  if (played > kRaisingSeconds) {
    isCastMagic = false;
    ReturnToPool(object());
  }
}

void EarthShield::ChangeStateCollider(bool state) {
  for (Object* child : object().children()) {
    if (Collider* stone = child->Get<Collider>()) stone->SetEnabled(state);
  }
}

void EarthShield::OnEnable() {
  // Undoes what Crumble left on the pooled object: a shrunken scale and disabled colliders.
  object().localScale = Vec3(1);
  ChangeStateCollider(true);
  curTime = 0;
  returnShield = false;
}

void EarthShield::OnUpdate() {
  FollowPlayer(object(), 0);
  curTime += Time::delta;
  // With an existTime of 3 the dust comes at 2.5 s, crumbling starts at 3 s and the shield is gone
  // at 4 s.
  if (curTime >= existTime - kDispelAhead && !std::exchange(returnShield, true)) {
    ObjectPool_ReturnEarthShield::Getobject();
  }
  if (curTime >= existTime) Crumble();
}

void EarthShield::Crumble() {
  ChangeStateCollider(false);
  object().localScale *= kCrumbleStep;
  if (curTime < existTime + kCrumbleSeconds) return;
  ThePlayer<Cast_EarthShield>().ResetData();
  curTime = 0;
  returnShield = false;
  ThePlayer<PlayerCtrl>().ShieldMode = false;
  ReturnToPool(object());
}

void ReturnShield::OnEnable() { Sounds().StoneShieldSound_Dispell->Play(); }

void ReturnShield::OnUpdate() {
  FollowPlayer(object(), kDustHeight);
  if (Played(*this) >= kDustSeconds) ReturnToPool(object());
}

}  // namespace sb

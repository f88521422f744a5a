/*
 * Runs two blade spells whose damage is dealt by a component on the moving child collider. The
 * cleave's collider reads its values from the spell object above it, into which the caster wrote
 * them; the smash comes out of a build-up object, and its collider reads the caster on the player
 * directly. Both spells set isMagic_Launched when the blade is put away, which lets the caster
 * start its count again, and return to their pools only after about four seconds.
 */
#include "game/run/spells/cleave_and_smash.h"

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"
#include "platform/visual/particles.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kCleaveHeight = 0.5f, kSmashBuildUpHeight = 0.5f;
constexpr Vec3 kBladeRest{0, 0.5f, 0};

// The undead that come back, whose revivals the cleave takes instead of their hit points.
bool Revives(const EnemyAI& enemy) {
  const Object& body = enemy.object();
  return body.IsNamed("Skeleton") || body.IsNamed("SkeletonGiant") || body.IsNamed("Wraith");
}

}  // namespace

void Cast_LightCleave::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.LightCleave_Cooltime;
  damage = data.LightCleave_Damage;
  size = data.LightCleave_Size;
  count = data.LightCleave_UndeadCount;
}

void Cast_LightCleave::Cast_Magic() {
  LightCleave& cleave = Take<LightCleave>(Kind::LightCleave, Here(kCleaveHeight));
  cleave.object().LookAt(AtHeight(aim().Target, kCleaveHeight));
  cleave.object().localScale = Vec3(size);
  cleave.Damage = damage;
  cleave.Count = count;
  // This goes last: until it is set, the cleave's update does nothing, so the blade cannot come
  // out with the values of an earlier cast.
  cleave.launched = true;
}

void LightCleave::OnCreate() { ps = object().Need<Particles>(); }

void LightCleave::OnUpdate() {
  if (!launched) return;
  curTime += Time::delta;
  const float played = ps->time();
  // The flight's length is colSpeed times 0.45: at a speed of 10 the blade gets about 4.5 units
  // ahead, then stands there, still able to hit, until it is put away at 0.7.
  if (played < kFlying) {
    AttackCol->SetActive(true);
    AttackCol->Move(AttackCol->forward() * colSpeed * Time::delta);
  }
  if (played >= kSheathed && !std::exchange(step1, true)) {
    AttackCol->SetActive(false);
    // The flight has moved the blade away from its parent, so without this the next use from the
    // pool would start where this one stopped.
    AttackCol->localPosition = kBladeRest;
    ThePlayer<Cast_LightCleave>().isMagic_Launched = true;
  }
  if (curTime > kGone) {
    curTime = 0;
    launched = step1 = false;
    ReturnToPool(object());
  }
}

void LightCleaveCol::OnContactBegin(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy) return;
  const LightCleave& cleave = *object().GetInParents<LightCleave>();
  if (Revives(*enemy) && enemy->restructCount > 0) {
    // The count may fall below zero, and the test above then treats it as spent: an enemy with 1
    // revival left, struck with a Count of 3, goes to -2 and takes damage from the next cleave.
    // This contact itself costs no hit points.
    enemy->restructCount -= cleave.Count;
    TheController<GameManager>().ActiveUnrevivalDamageText(enemy->object(),
                                                           "-" + std::to_string(cleave.Count) + " Revival");
    return;
  }
  HitEnemyWith(cleave.Damage, *enemy);
}

void Cast_BloodSmash::OnCreate() {
  const Data& data = Database::data;
  Damage = data.Bloodsmash_Damage;
  bloodingRate = data.Bloodsmash_BloodingRate;
  bloodingDamage = data.Bloodsmash_BloodingDamage;
  bloodingDuration = data.Bloodsmash_BloodingDuration;
  Magic_CoolTime = data.Bloodsmash_CoolTime;
}

void Cast_BloodSmash::Cast_Magic() { Take<BloodSmash_Cast>(Kind::CastBloodSmash, Here(kSmashBuildUpHeight)); }

void BloodSmash_Cast::OnEnable() {
  object().SetPosition(AtHeight(ThePlayer().position(), kSmashBuildUpHeight));
  object().DrawInStepWith(&ThePlayer());
}

void BloodSmash_Cast::OnUpdate() {
  object().SetPosition(AtHeight(ThePlayer().position(), kSmashBuildUpHeight));
  if ((curTime += Time::delta) <= kBuildUp) return;
  curTime = 0;
  // No place is handed over, because the smash puts itself at the player as it is enabled and
  // follows her from then on.
  Take(Kind::BloodSmash);
  ReturnToPool(object());
}

void BloodSmash::OnCreate() { ps = object().Need<Particles>(); }

void BloodSmash::OnEnable() {
  onCol = posed_ = false;
  AttackCol->localRotation = kNoTurn;
  FollowPlayer();
  object().DrawInStepWith(&ThePlayer());
}

void BloodSmash::FollowPlayer() { object().SetPosition(AtHeight(ThePlayer().position(), 0)); }

void BloodSmash::OnUpdate() {
  FollowPlayer();
  curTime += Time::delta;
  const float played = ps->time();
  if (played > kSharp && !std::exchange(onCol, true)) AttackCol->SetActive(true);
  // The blade's own active state makes this happen once, and onCol stays true, so the line above
  // does not bring the blade out again in the same swing.
  if (played >= kDone && AttackCol->activeSelf()) {
    AttackCol->SetActive(false);
    ThePlayer<Cast_BloodSmash>().isMagic_Launched = true;
  }
  if (curTime > kGone) {
    curTime = 0;
    ReturnToPool(object());
  }
}

// The blade comes out between two steps; it turns from its second step on, so that its first pose is not
// passed over before anything has been found there.
void BloodSmash::OnStep() {
  if (ps->time() >= kDone || !AttackCol->activeSelf() || !std::exchange(posed_, true)) return;
  // The turn is made in physics steps, so the sweep depends on how many fit between kSharp and
  // kDone: at a speed of 18, a full circle takes 20 of them.
  AttackCol->localRotation = Yaw(-speed) * AttackCol->localRotation;
}

void BloodSmashCol::OnContactBegin(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy) return;
  const Cast_BloodSmash& caster = ThePlayer<Cast_BloodSmash>();
  const float hurt = HitEnemyWith(caster.Damage, *enemy);
  // A rate of 0.25 gives 25: a roll of 25 still causes bleeding, a roll of 26 does not.
  if (caster.bloodingRate * 100 < static_cast<float>(Chance().Percent())) return;
  enemy->Blooding = true;
  // The bleeding is a share of what this hit dealt: 40 dealt with a bloodingDamage of 0.5 gives
  // 20.
  enemy->BloodingDamage = hurt * caster.bloodingDamage;
  enemy->BloodingDuration = caster.bloodingDuration;
}

}  // namespace sb

/*
 * Throws a missile upward, lets it pick the nearest living enemy once its climb has slowed, and
 * steers it there until contact. The caster takes the missile from the pool named by its element
 * and size, and the missile reports its launch back through `isMagic_Launched`. On meeting an
 * enemy the missile takes a burst from the matching pool and goes back to its own. Small sizes
 * have done their damage by then, while large ones leave it to the burst's collider.
 */
#include "game/run/spells/tracking_missile.h"

#include <span>

#include "game/core/database.h"
#include "game/core/floating_text.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/services/text.h"

namespace sb {
namespace {

constexpr float kLaunchHeight = 0.5f, kAimHeight = 0.5f, kBurstHeight = 1;
constexpr float kLongestSearch = 2;
constexpr float kReachBeyondRange = 5;

Cast_TrackingMissile& TheCaster() { return ThePlayer<Cast_TrackingMissile>(); }

bool OnList(std::span<const std::string_view> list, std::string_view word) {
  return std::ranges::find(list, word) != list.end();
}

bool Alive(const Ref<Object>& enemy) {
  const EnemyAI* ai = enemy && enemy->active() ? enemy->Get<EnemyAI>() : nullptr;
  return ai && ai->CurHp > 0;
}

}  // namespace

std::optional<Kind> MissileKind(std::string_view element, std::string_view size, bool burst) {
  // A pair from outside the lists ends here, before a name is built. "Fire" and "Tiny" give
  // "TM_FireTiny", or "TM_FireTinyEffect" for the burst.
  if (!OnList(kMissileElements, element) || !OnList(kMissileSizes, size)) return std::nullopt;
  return KindNamed("TM_" + std::string(element) + std::string(size) + (burst ? "Effect" : ""));
}

void Cast_TrackingMissile::Cycle() {
  // While `isSummonMagic` is set no second cast is made, and the reset waits for the missile to
  // report its launch. The frame of the cast adds nothing to the timer.
  if (Magic_CurTime >= CoolDown() && !isSummonMagic) {
    Cast_Magic();
    isSummonMagic = true;
  } else {
    Magic_CurTime += Time::delta;
    if (!isSummonMagic) return;
  }
  if (isMagic_Launched) ResetData();
}

void Cast_TrackingMissile::Cast_Magic() {
  const std::optional<Kind> kind = MissileKind(MagicType, Magicstr);
  if (!kind) return;
  TrackingMissile& missile = Take<TrackingMissile>(*kind, Here(kLaunchHeight));
  missile.magic_type = MagicType;
  missile.magic_str = Magicstr;
}

// Its pair is its pool's, so its size is known before the caster writes it.
void TrackingMissile::OnEnable() {
  // Replaces the field's default of 10 at every launch: 7 for the two small sizes, 8 for anything
  // else.
  upperForce = magic_str == "Tiny" || magic_str == "Small" ? 7.f : 8.f;
  body->velocity = kUp * upperForce;
  ResetData();
}

void TrackingMissile::ResetData() {
  step_1 = step_2 = false;
  curSpeed = curTime = 0;
  target = {};
  object().SetRotation(LookAlong(kUp));
  // This is the report that `Cycle` waits for. Without such a caster on the player it is skipped.
  if (Cast_TrackingMissile* caster = FindOn<Cast_TrackingMissile>("Player")) caster->isMagic_Launched = true;
}

void TrackingMissile::OnUpdate() {
  if (!std::exchange(step_1, true)) body->velocity = kUp * upperForce;
  curTime += Time::delta;
  // The speed is tested first, so `step_2` stays unset during the climb; once set, it keeps this
  // first search from running again.
  if (body->velocity.y < vel && !std::exchange(step_2, true)) Search();
  // One whose quarry fell on the way looks again.
  if (step_2 && target && !Alive(target)) Search();
  if (target && step_2) return Home();
  if (step_2) object().SetRotation(LookAlong(body->velocity));
  // Reached only without a target. The time counts from launch, so a missile that loses its quarry
  // after 2.5 seconds and finds no other goes back in that same frame.
  if (curTime > kLongestSearch) {
    ResetData();
    ReturnToPool(object());
  }
}

void TrackingMissile::Search() {
  const Vec3 here = object().position();
  const EnemyAI* nearest = NearestLivingEnemy(here);
  const bool inReach =
      nearest && Distance(nearest->object().position(), here) <= SearchingTarget::Range + kReachBeyondRange;
  target = inReach ? Ref(nearest->object()) : Ref<Object>();
}

// Its speed grows to `maxSpeed` x `speed`, which is more than a body's width a frame, so it lands on the aim
// point rather than leap over it.
void TrackingMissile::Home() {
  // With `maxSpeed` and `speed` both 10, it gains 10 a second and tops out after about one second,
  // at some 100 units a second: 1.67 in a frame of 1/60 second.
  if (curSpeed <= maxSpeed) curSpeed += maxSpeed * Time::delta;
  const Vec3 here = object().position(), aim = AtHeight(target->position(), kAimHeight);
  const float step = curSpeed * speed * Time::delta;
  const Vec3 heading = object().forward();
  if (Distance(here, aim) <= step) {
    object().SetPosition(aim);
  } else {
    // It moves along its old heading and turns only afterwards, so it flies a curve.
    object().Move(heading * step);
  }
  const Vec3 wanted = Normalized(aim - object().position());
  // On the aim point no direction is left to turn to, so the heading stays.
  if (wanted != Vec3(0)) object().SetRotation(LookAlong(Lerp(heading, wanted, std::clamp(lerp, 0.f, 1.f))));
}

void TrackingMissile::OnContactBegin(Object& other) {
  damage = RoundEven(TheCaster().damage);
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy) return;
  const float base = Database::data.BaseMagicDamage;
  if (!Bursts(magic_str)) {
    enemy->CurHp -= damage * base;
    TheController<GameManager>().ActiveDamageText(other, damage * base);
  }
  if (const std::optional<Kind> burst = MissileKind(magic_type, magic_str, true)) {
    TrackingMissileEffect& effect =
        Take<TrackingMissileEffect>(*burst, AtHeight(other.position(), kBurstHeight));
    effect.magic_type = magic_type;
    effect.magic_str = magic_str;
  }
  ReturnToPool(object());
}

void TrackingMissileEffect::OnEnable() {
  // The last use switched the collider off, so it must be switched on at each new one.
  if (Bursts(magic_str)) sphere->SetEnabled(true);
  curTime = 0;
}

void TrackingMissileEffect::OnUpdate() {
  curTime += Time::delta;
  // The collider is live for the first 0.2 seconds only; the burst itself stays until 1.5.
  if (Bursts(magic_str) && curTime > kSharp) sphere->SetEnabled(false);
  if (curTime > kGone) ReturnToPool(object());
}

void TrackingMissileEffect::OnContactBegin(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy) return;
  damage = TheCaster().damage;
  if (!Bursts(magic_str)) return;
  enemy->CurHp -= damage * ThePlayer<PlayerCtrl>().BaseDamage;
  if (enemy->CurHp <= 0) enemy->anim->SetBool("Die", true);
  const Vec3 over = other.position();
  Take<DamageText>(Kind::DamageText, {over.x, 0, object().position().z - 0.5f})
      .Show(other, N0(RoundEven(damage)), kWhite);
}

}  // namespace sb

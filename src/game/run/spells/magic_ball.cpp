/*
 * Fires volleys of balls that bounce from enemy to enemy. Once the cool-down is over, the caster
 * releases balls one at a time while a target exists, then closes the volley and waits for a
 * launch report, which one ball is enough to give. A ball flies straight, and each hit either
 * turns it to the nearest other enemy or ends it, leaving an explosion that follows the enemy
 * struck.
 */
#include "game/run/spells/magic_ball.h"

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"

namespace sb {
namespace {

constexpr float kHeight = 0.5f;
constexpr float kBetweenBalls = 0.15f;
constexpr float kLongestFlight = 5, kFarthest = 30;
constexpr float kExplosionSeconds = 0.8f;

void ReportLaunch() { ThePlayer<Cast_MagicBall>().isMagic_Launched = true; }

}  // namespace

void Cast_MagicBall::OnCreate() {
  const Data& data = Database::data;
  speed = data.MagicBall_speed;
  damage = data.MagicBall_damage;
  reflectMax = data.MagicBall_reflectMax;
  Magic_CoolTime = data.MagicBall_coolTime;
  MaxballCount = data.MagicBall_count;
}

void Cast_MagicBall::Cycle() {
  if (!Ready()) {
    Magic_CurTime += Time::delta;
  } else if (aim().existTarget) {
    ContinueVolley();
  }
  // There is no stuck limit here, so a closed volley waits until a ball reports.
  if (isSummonMagic && isMagic_Launched) ResetData();
}

void Cast_MagicBall::ContinueVolley() {
  if (ballCount >= MaxballCount) {
    // Until this is set the caster stays ready, which is what lets the volley go on from frame to
    // frame. With a MaxballCount of 3, balls leave just after 0.15, 0.3 and 0.45 seconds, and a
    // later frame with a target closes the volley.
    isSummonMagic = true;
    Magic_CurTime = 0;
  } else if ((addBall_Curtime += Time::delta) > kBetweenBalls) {
    Cast_Magic();
    ++ballCount;
    addBall_Curtime = 0;
  }
}

void Cast_MagicBall::ResetData() {
  // Magic_CurTime is left alone, unlike in the base class: the count began when the volley closed,
  // and a late report must not start it over.
  ballCount = 0;
  isSummonMagic = isMagic_Launched = false;
}

void Cast_MagicBall::Cast_Magic() {
  MagicBall_Ball& ball = Take<MagicBall_Ball>(Kind::MagicBall_Ball, Here(kHeight));
  ball.speed = speed;
  ball.damage = damage;
  ball.reflectMax = reflectMax;
  ball.dir = AtHeight(aim().Target - object().position(), 0);
}

// Its bounces are counted afresh only when a flight ends on a hit: one that ran out of time or room on a
// bounce starts its next flight with those bounces spent, and on a bounce leg, which reports no launch.
void MagicBall_Ball::OnEnable() { existTime = 0; }

void MagicBall_Ball::OnUpdate() {
  if (!isReflect) ReportLaunch();
  object().SetRotation(LookAlong(dir));
  object().Move(Normalized(dir) * speed * Time::delta);
  existTime += Time::delta;
  if (existTime >= kLongestFlight || Distance(object().position(), ThePlayer().position()) > kFarthest)
    DestroyMagic();
}

void MagicBall_Ball::OnContactBegin(Object& other) {
  if (EnemyAI* enemy = AsEnemy(other)) HitEnemy(*enemy);
}

void MagicBall_Ball::HitEnemy(EnemyAI& enemy) {
  const Vec3 there = AtHeight(enemy.object().position(), kHeight);
  Take<MagicBall_Explosion>(Kind::MagicBall_Explosion, there).GetPos(enemy.object());
  HitEnemyWith(damage, enemy);
  // The place was read before the hit, so the bounce starts from where the enemy stood, whatever
  // the hit does to it.
  object().SetPosition(there);
  // With a reflectMax of 2 the first and second hits bounce and the third ends the flight, so the
  // ball strikes up to three times.
  if (++reflect > reflectMax) {
    isReflect = false;
    reflect = 0;
    return DestroyMagic();
  }
  isReflect = true;
  UpdateNextTarget(enemy);
}

void MagicBall_Ball::UpdateNextTarget(const EnemyAI& hit) {
  const Vec3 here = object().position();
  const EnemyAI* next = NearestLivingEnemy(here, &hit);
  if (!next) return DestroyMagic();
  const Vec3 there = next->object().position();
  // If the nearest other enemy is out of range, the ball keeps its old direction and flies on
  // until time, distance or another hit ends it.
  if (Distance(here, there) <= SearchingTarget::Range) dir = AtHeight(there - here, 0);
}

void MagicBall_Ball::DestroyMagic() {
  // A ball on a bounce leg reports here too, so its end always releases a caster that is waiting.
  ReportLaunch();
  ReturnToPool(object());
}

void MagicBall_Explosion::OnLateUpdate() {
  // The target is tested before its position is used below, so an explosion whose enemy is gone
  // ends early.
  if (!Target || (curTime += Time::delta) > kExplosionSeconds) return ReturnToPool(object());
  object().SetPosition(AtHeight(Target->position(), kHeight));
}

}  // namespace sb

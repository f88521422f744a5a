/*
 * Runs the hazards' timers and turns contacts into hits. Most count from their last enabling,
 * since pooled objects are used again, and puddles and storm walls also leave when the area
 * changes.
 */
#include "game/enemies/attacks/hazards.h"

#include "game/enemies/enemy_ai.h"
#include "game/run/lookup.h"

namespace sb {

void Puddle::OnUpdate() {
  if ((curTime += Time::delta) > 3 || ChangingArea()) ReturnToPool(object());
}

void StormWall::OnEnable() {
  curTime = 0;
  object().Need<Collider>().SetEnabled(false);
}

void StormWall::OnUpdate() {
  curTime += Time::delta;
  object().Need<Collider>().SetEnabled(curTime > 0.5f);
  Vec3& scale = object().localScale;
  // The wall narrows by 0.01 a frame, so from a width of 1 it takes about a hundred frames,
  // whatever their length.
  if (curTime > 4) scale = {scale.x - 0.01f, 1, 1};
  if (scale.x <= 0 || ChangingArea()) ReturnToPool(object());
}

void PoisonBreathImpact::OnContactStay(Object& other) {
  // Poison follows only a hit that landed; any other result leaves the debuff as it was.
  if (HitPlayer(other, Damage) != HitResult::Hit) return;
  PlayerCtrl::Debuff& poison = other.Need<PlayerCtrl>().DebufPoison;
  poison.on = true;
  poison.damage = Damage;
}

void PoisonBomb::OnUpdate() {
  Animator& anim = object().Need<Animator>();
  // Once `Die` is set, the aim and the timer rest while the burst plays; its events lay the pool
  // and return the bomb.
  if (ChangingArea() || anim.GetBool("Die")) return;
  // Aiming at the bomb's own height turns it without tilting it up or down.
  object().LookAt(AtHeight(ThePlayer().position(), object().position().y));
  if ((lifeTime += Time::delta) > 2) anim.SetBool("Die", true);
}

void PoisonBomb::SummonPoison() { Lay(Kind::Poison, Damage, AtHeight(object().position(), 0.2f)); }

void Pollen::OnEnable() {
  // Clears both flags so that a reused plant goes through its stages again.
  ResetData();
  curTime = 0;
  attackCollider->SetEnabled(true);
}

void Pollen::OnUpdate() {
  EnemyAI& enemy = object().Need<EnemyAI>();
  curTime += Time::delta;
  // The exchange sets the flag as it tests it, so the animator is told once and not on every later
  // frame.
  if (curTime > 1 && !std::exchange(spawn, true)) enemy.anim->SetBool("Spawn", true);
  if (curTime > 3 && !std::exchange(attack, true)) enemy.anim->SetBool("Attack", true);
  if (enemy.dead || enemy.CurHp <= 0) BoxCollider_Off();
  // Repeated each frame, so the plant stays rooted even if its navigation was enabled in between.
  enemy.nav->SetEnabled(false);
}

}  // namespace sb
